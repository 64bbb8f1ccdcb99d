// Neighbour-placed AVL tree: insertion by search result, removal with the in-order
// predecessor as replacement, and the usual rotations on the way up.
#include "AVLTree.h"

namespace {
// These match the values of Side, because sideIndex casts a Side straight to an index of the link
// arrays; 1 - s then gives the opposite side.
constexpr int L = 0;
constexpr int R = 1;

// Changes only the downward link; the caller sets repl's parent. A null repl empties the slot, or
// the root pointer when the last node leaves.
void replaceChild(AVLTree* parent, AVLTree* old, AVLTree* repl, AVLTree*& root)
{
    if (parent == nullptr) {
        root = repl;
    } else if (parent->children[L] == old) {
        parent->children[L] = repl;
    } else if (parent->children[R] == old) {
        parent->children[R] = repl;
    }
}

// Rotates so that n's child on side `up` takes n's place. Returns the new subtree root.
AVLTree* rotate(AVLTree* n, int up, AVLTree*& root)
{
    int down = 1 - up;
    AVLTree* c = n->children[up];
    // c's inner subtree lies between c and n in order, so it can pass to n without changing the
    // sequence, and the neighbour links need no update. Balances are left to repair.
    n->children[up] = c->children[down];
    if (c->children[down])
        c->children[down]->parent = n;
    c->parent = n->parent;
    // Needs the old parent, so n->parent may be overwritten only after this call.
    replaceChild(n->parent, n, c, root);
    c->children[down] = n;
    n->parent = c;
    return c;
}

// Balance sign that side s being taller gives: left +1, right -1.
int tallSign(int s)
{
    return s == L ? 1 : -1;
}

// Repairs n whose balance reached ±2 (tall side `s`). Returns the new subtree root and sets
// heightSame when the subtree kept its height (possible only after removal).
AVLTree* repair(AVLTree* n, int s, AVLTree*& root, bool& heightSame)
{
    AVLTree* c = n->children[s];
    int sign = tallSign(s);
    heightSame = false;
    if (c->balance == sign) {
        rotate(n, s, root);
        n->balance = 0;
        c->balance = 0;
        return c;
    }
    // If n's short side has height h, both subtrees of c have height h + 1. One of them moves
    // under n, so n still leans to side s, c leans the other way, and the total stays h + 3.
    if (c->balance == 0) {
        rotate(n, s, root);
        n->balance = sign;
        c->balance = -sign;
        heightSame = true;
        return c;
    }
    // c leans away from side s, so g exists. The two rotations put g on top and share its subtrees
    // between c and n. With s = L and g->balance = +1, c gets the taller left subtree and ends at
    // 0, while n gets the shorter right one and ends at -1.
    AVLTree* g = c->children[1 - s];
    rotate(c, 1 - s, root);
    rotate(n, s, root);
    if (g->balance == sign) {
        n->balance = -sign;
        c->balance = 0;
    } else if (g->balance == 0) {
        n->balance = 0;
        c->balance = 0;
    } else {
        n->balance = 0;
        c->balance = sign;
    }
    g->balance = 0;
    return g;
}
}  // namespace

AVLTree::AVLTree()
{
    MakeNew();
}

AVLTree::~AVLTree()
{
    MakeDelete();
}

void AVLTree::forgetLinks()
{
    neighbours[L] = neighbours[R] = nullptr;
    children[L] = children[R] = nullptr;
    parent = nullptr;
    balance = 0;
}

void AVLTree::MakeNew()
{
    forgetLinks();
}

// Closes the gap in the neighbour list only. Parent and child links stay, so a node that is still
// in a tree has to go through Remove before it is destroyed.
void AVLTree::MakeDelete()
{
    if (neighbours[L])
        neighbours[L]->neighbours[R] = neighbours[R];
    if (neighbours[R])
        neighbours[R]->neighbours[L] = neighbours[L];
    neighbours[L] = neighbours[R] = nullptr;
}

// The two nodes must be adjacent in the list; null stands for the end on that side.
void AVLTree::insertBetween(AVLTree* left, AVLTree* right)
{
    if (left)
        left->neighbours[R] = this;
    if (right)
        right->neighbours[L] = this;
    neighbours[L] = left;
    neighbours[R] = right;
}

void AVLTree::insertOn(Side side, AVLTree* of)
{
    if (of == nullptr)
        return;
    if (side == Side::left)
        insertBetween(of->neighbours[L], of);
    else
        insertBetween(of, of->neighbours[R]);
}

AVLTree* AVLTree::Leftmost()
{
    AVLTree* n = this;
    while (n->children[L])
        n = n->children[L];
    return n;
}

AVLTree* AVLTree::leafFromParent(AVLTree* /*from*/, Side side)
{
    int s = sideIndex(side);
    AVLTree* n = this;
    while (n->children[s])
        n = n->children[s];
    return n;
}

AVLTree* AVLTree::leaf(AVLTree* from, Side side)
{
    int s = sideIndex(side);
    AVLTree* node = this;
    while (node) {
        if (from == node->children[1 - s]) {
            if (node->children[s])
                return node->children[s]->leafFromParent(node, side);
        } else if (from != node->children[s]) {
            // The climb only makes sense from one of the node's own children.
            return nullptr;
        }
        from = node;
        node = node->parent;
    }
    return nullptr;
}

// Each error return comes before the first link is written, so a refused insertion leaves the tree
// and the list as they were. In a tree with nodes, avl_not_found reaches the default case and is
// refused.
int AVLTree::Insert(AVLTree*& root, int kind, AVLTree* left, AVLTree* right, bool rebalance)
{
    if (root == nullptr) {
        root = this;
        parent = children[L] = children[R] = nullptr;
        balance = 0;
        return avl_no_err;
    }
    switch (kind) {
    case avl_found_exact: {
        if (left == nullptr)
            return avl_ins_err;
        if (left->children[R]) {
            // The leftmost node of the right subtree is the in-order successor of left, and its
            // left slot is free by definition.
            AVLTree* lm = left->children[R]->Leftmost();
            lm->children[L] = this;
            parent = lm;
            insertBetween(lm->neighbours[L], lm);
        } else {
            left->children[R] = this;
            parent = left;
            insertBetween(left, left->neighbours[R]);
        }
        break;
    }
    case avl_found_on_left:
        if (right == nullptr || right->children[L])
            return avl_ins_err;
        right->children[L] = this;
        parent = right;
        insertBetween(right->neighbours[L], right);
        break;
    case avl_found_on_right:
        if (left == nullptr || left->children[R])
            return avl_ins_err;
        left->children[R] = this;
        parent = left;
        insertBetween(left, left->neighbours[R]);
        break;
    case avl_found_between:
        if (left == nullptr || right == nullptr)
            return avl_ins_err;
        // Of two adjacent nodes one is an ancestor of the other, so one of the facing slots is
        // free: if right has a left subtree, left is the last node in it and has no right child.
        if (right->children[L] == nullptr) {
            right->children[L] = this;
            parent = right;
        } else if (left->children[R] == nullptr) {
            left->children[R] = this;
            parent = left;
        } else {
            return avl_ins_err;
        }
        insertBetween(left, right);
        break;
    default: return avl_ins_err;
    }
    children[L] = children[R] = nullptr;
    balance = 0;
    if (rebalance)
        return rebalanceAfterInsert(root);
    return avl_no_err;
}

// Climbs while subtrees keep growing. Adding 1 below 2 below 3 takes node 2 to +1 and node 3 from
// +1 to +2; one rotation then puts 2 on top with all balances 0.
int AVLTree::rebalanceAfterInsert(AVLTree*& root)
{
    AVLTree* x = this;
    AVLTree* p = parent;
    while (p) {
        int s = (p->children[L] == x) ? L : R;
        p->balance += tallSign(s);
        // The shorter side caught up, so this subtree is no taller than before and no ancestor is
        // affected.
        if (p->balance == 0)
            return avl_no_err;
        if (p->balance == 1 || p->balance == -1) {
            x = p;
            p = p->parent;
            continue;
        }
        if (p->children[s] == nullptr)
            return avl_bal_err;
        bool same;
        // The rotation restores the height from before the insertion, so the climb ends here and
        // the flag is not needed.
        repair(p, s, root, same);
        return avl_no_err;
    }
    return avl_no_err;
}

int AVLTree::Remove(AVLTree*& root, bool rebalance)
{
    // Leave the neighbour list.
    MakeDelete();

    // The lowest node whose subtree got shorter, and below it the side that did; rebalancing
    // starts from there.
    AVLTree* start = nullptr;
    bool leftShrank = false;
    if (children[L] && children[R]) {
        AVLTree* rep = children[L];
        while (rep->children[R])
            rep = rep->children[R];
        // The predecessor is the left child itself: it keeps its left subtree and takes over the
        // right one. Its left side is now one level lower than the balance it inherits says.
        if (rep == children[L]) {
            rep->children[R] = children[R];
            children[R]->parent = rep;
            replaceChild(parent, this, rep, root);
            rep->parent = parent;
            rep->balance = balance;
            start = rep;
            leftShrank = true;
        } else {
            // Read before rep->parent is overwritten. rep has no right child, so its left subtree
            // can fill the slot it leaves, which shortens rp on the right.
            AVLTree* rp = rep->parent;
            rp->children[R] = rep->children[L];
            if (rep->children[L])
                rep->children[L]->parent = rp;
            rep->children[L] = children[L];
            children[L]->parent = rep;
            rep->children[R] = children[R];
            children[R]->parent = rep;
            replaceChild(parent, this, rep, root);
            rep->parent = parent;
            rep->balance = balance;
            start = rp;
            leftShrank = false;
        }
    } else {
        AVLTree* child = children[L] ? children[L] : children[R];
        if (parent) {
            // Has to be read before replaceChild overwrites the parent's link to this node.
            leftShrank = (parent->children[L] == this);
            start = parent;
        }
        replaceChild(parent, this, child, root);
        if (child)
            child->parent = parent;
    }
    parent = children[L] = children[R] = nullptr;
    balance = 0;
    if (rebalance && start)
        return rebalanceAfterRemove(start, leftShrank, root);
    return avl_no_err;
}

int AVLTree::rebalanceAfterRemove(AVLTree* n, bool leftShrank, AVLTree*& root)
{
    while (n) {
        int shrunk = leftShrank ? L : R;
        // Losing height on one side counts as the other side growing: at +1, a loss on the right
        // gives +2, and the left child is the one to rotate up.
        n->balance -= tallSign(shrunk);
        AVLTree* top = n;
        if (n->balance == 1 || n->balance == -1)
            return avl_no_err;  // height unchanged
        if (n->balance == 2 || n->balance == -2) {
            int tall = 1 - shrunk;
            if (n->children[tall] == nullptr)
                return avl_bal_err;
            bool same;
            top = repair(n, tall, root, same);
            if (same)
                return avl_no_err;
        }
        // The subtree rooted at `top` lost one level: continue upwards.
        AVLTree* p = top->parent;
        // The side is looked up from top, since a rotation may have replaced n as the parent's
        // child.
        if (p)
            leftShrank = (p->children[L] == top);
        n = p;
    }
    return avl_no_err;
}

// Copies the links and the balance, then redirects the nodes that pointed here. The shape does not
// change, so no rebalancing is needed, but whatever links the target held are overwritten.
void AVLTree::Relocate(AVLTree* to)
{
    if (to == this)
        return;
    to->neighbours[L] = neighbours[L];
    to->neighbours[R] = neighbours[R];
    to->children[L] = children[L];
    to->children[R] = children[R];
    to->parent = parent;
    to->balance = balance;
    if (neighbours[L])
        neighbours[L]->neighbours[R] = to;
    if (neighbours[R])
        neighbours[R]->neighbours[L] = to;
    if (children[L])
        children[L]->parent = to;
    if (children[R])
        children[R]->parent = to;
    if (parent) {
        if (parent->children[L] == this)
            parent->children[L] = to;
        if (parent->children[R] == this)
            parent->children[R] = to;
    }
}
