#pragma once

#include "vornask/core/export.h"

namespace vornask {

/// The base of what an `OList` holds. A node is in one list at a time; a copy is in none.
class VORNASK_CORE_EXPORT ONode {
public:
    ONode() = default;
    ONode(const ONode& /*other*/) {}
    ONode& operator=(const ONode& /*other*/) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~ONode();

private:
    friend class OList;

    ONode* previous_ = nullptr;
    ONode* next_ = nullptr;
};

/// A doubly linked list that owns its nodes. Past either end the answer is null.
class VORNASK_CORE_EXPORT OList {
public:
    OList() = default;
    OList(const OList&) = delete;
    OList& operator=(const OList&) = delete;
    virtual ~OList();

    bool IsEmpty() const { return head_ == nullptr; }
    int GetCount() const { return count_; }
    ONode* GetHead() const { return head_; }
    ONode* GetTail() const { return tail_; }
    static ONode* GetNext(const ONode* node) { return node->next_; }
    static ONode* GetPrev(const ONode* node) { return node->previous_; }

    /// The list takes the node over.
    void AddHead(ONode* node) { Link(node, nullptr, head_); }
    void AddTail(ONode* node) { Link(node, tail_, nullptr); }
    /// Unlinks a node of this list, or null, and hands it back to the caller.
    ONode* Remove(ONode* node);
    /// Deletes every node.
    void Clear();

protected:
    /// A new, empty node of the kind that the list holds.
    virtual ONode* NewNode() const;

private:
    void Link(ONode* node, ONode* previous, ONode* next);

    ONode* head_ = nullptr;
    ONode* tail_ = nullptr;
    int count_ = 0;
};

}  // namespace vornask
