// A balanced binary tree node that also keeps its in-order neighbours in a doubly linked
// list. Nodes are placed by neighbour (the caller searches), not by key, so the same node
// type serves every ordering the sweeps need. The root pointer lives outside the nodes.
#ifndef LIVAROT_AVLTREE_H
#define LIVAROT_AVLTREE_H

enum class Side : int {
    left = 0,
    right = 1
};

inline int sideIndex(Side s)
{
    return static_cast<int>(s);
}
inline Side otherSide(Side s)
{
    return s == Side::left ? Side::right : Side::left;
}

// Placement found by a search, passed to AVLTree::Insert.
enum {
    avl_not_found = 0,
    avl_found_exact = 1,     // goes right after `left`
    avl_found_on_left = 2,   // before `right`, which has no left neighbour
    avl_found_on_right = 3,  // after `left`, which has no right neighbour
    avl_found_between = 4    // between `left` and `right`
};

// Results of Insert and Remove.
enum {
    avl_no_err = 0,
    avl_bal_err = 1,
    avl_ins_err = 3
};

class AVLTree {
public:
    AVLTree* neighbours[2];  // previous (left) and next (right) in in-order sequence
    AVLTree* children[2];
    AVLTree* parent;
    int balance;  // +1 left subtree taller, -1 right taller

    AVLTree();
    virtual ~AVLTree();

    void MakeNew();
    void MakeDelete();

    int Insert(AVLTree*& root, int kind, AVLTree* left, AVLTree* right, bool rebalance);
    int Remove(AVLTree*& root, bool rebalance);
    // Moves this node's place in the tree to `to`; the caller fixes the root pointer.
    void Relocate(AVLTree* to);

    void insertBetween(AVLTree* left, AVLTree* right);
    void insertOn(Side side, AVLTree* of);

    AVLTree* Leftmost();
    AVLTree* leafFromParent(AVLTree* from, Side side);
    AVLTree* leaf(AVLTree* from, Side side);

    AVLTree* leftNeighbour() const { return neighbours[0]; }
    AVLTree* rightNeighbour() const { return neighbours[1]; }

protected:
    // Clears every link without touching other nodes (for pooled storage being dropped).
    void forgetLinks();

private:
    int rebalanceAfterInsert(AVLTree*& root);
    int rebalanceAfterRemove(AVLTree* start, bool leftShrank, AVLTree*& root);
};

#endif
