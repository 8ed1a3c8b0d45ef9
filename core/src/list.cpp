#include "vornask/core/list.h"

namespace vornask {

ONode::~ONode() = default;

OList::~OList() { Clear(); }

ONode* OList::NewNode() const { return new ONode; }

void OList::Link(ONode* node, ONode* previous, ONode* next) {
    node->previous_ = previous;
    node->next_ = next;
    (previous ? previous->next_ : head_) = node;
    (next ? next->previous_ : tail_) = node;
    ++count_;
}

ONode* OList::Remove(ONode* node) {
    if (!node) return nullptr;
    (node->previous_ ? node->previous_->next_ : head_) = node->next_;
    (node->next_ ? node->next_->previous_ : tail_) = node->previous_;
    node->previous_ = node->next_ = nullptr;
    --count_;
    return node;
}

void OList::Clear() {
    while (head_) delete Remove(head_);
}

}  // namespace vornask
