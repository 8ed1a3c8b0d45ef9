#pragma once

#include <memory>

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

/// A list whose nodes are all of type `Node`. A copy holds copies of them.
template <class Node, class Base = OList>
class OList_T : public Base {
public:
    struct Iterator {
        Node* node;

        Node& operator*() const { return *node; }
        void operator++() { node = GetNext(node); }
        bool operator==(const Iterator&) const = default;
    };

    OList_T() = default;
    OList_T(const OList_T& other) : Base() { *this = other; }
    OList_T& operator=(const OList_T& other) {
        if (this == &other) return *this;
        this->Clear();
        for (const Node& node : other) this->AddTail(new Node(node));
        return *this;
    }

    Node* GetHead() const { return static_cast<Node*>(Base::GetHead()); }
    Node* GetTail() const { return static_cast<Node*>(Base::GetTail()); }
    static Node* GetNext(const Node* node) { return static_cast<Node*>(Base::GetNext(node)); }
    static Node* GetPrev(const Node* node) { return static_cast<Node*>(Base::GetPrev(node)); }
    Iterator begin() const { return {GetHead()}; }
    Iterator end() const { return {nullptr}; }

    std::unique_ptr<Node> RemoveHead() { return std::unique_ptr<Node>(static_cast<Node*>(this->Remove(GetHead()))); }
    std::unique_ptr<Node> RemoveTail() { return std::unique_ptr<Node>(static_cast<Node*>(this->Remove(GetTail()))); }

protected:
    ONode* NewNode() const override { return new Node; }
};

}  // namespace vornask
