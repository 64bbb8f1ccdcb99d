// One scan line of coverage as float runs. Coverage is first collected as boundary pairs
// (each pair a linear ramp of value between two positions, the pairs adding up where they
// overlap), then flattened into runs: consecutive, non-overlapping spans with a value at
// each end and the slope between.
#ifndef LIVAROT_FLOATLIGNE_H
#define LIVAROT_FLOATLIGNE_H

#include <vector>

struct float_ligne_bord {
    float pos = 0;       // position
    bool start = false;  // opens its pair
    float val = 0;       // value at the position
    float pente = 0;     // slope
    int other = -1;      // partner boundary of the pair
    int s_prev = -1;     // neighbours in position order
    int s_next = -1;
    int pend_ind = -1;  // working indices of the flattening
    int pend_inv = -1;
};

struct float_ligne_run {
    float st = 0;
    float en = 0;
    float vst = 0;
    float ven = 0;
    float pente = 0;
};

class FloatLigne {
public:
    FloatLigne();
    virtual ~FloatLigne();

    std::vector<float_ligne_bord> bords;
    std::vector<float_ligne_run> runs;
    int s_first = -1;  // first and last boundary in position order
    int s_last = -1;

    void Reset();
    // A pair from spos to epos; the slope from the values. Returns the end boundary, or -1
    // when spos is not before epos. `guess` names a boundary near spos (or -1).
    int AddBord(float spos, float sval, float epos, float eval, int guess = -1);
    int AddBord(float spos, float sval, float epos, float eval, float pente, int guess = -1);
    // The same, linking the end first; returns the start boundary.
    int AddBordR(float spos, float sval, float epos, float eval, float pente, int guess = -1);
    // A pair placed after the last boundary without searching; returns the end boundary.
    int AppendBord(float spos, float sval, float epos, float eval, float pente);
    void InsertBord(int no, float p, int guess);
    // Summed value at `at` of the first `pending` working boundaries.
    float RemainingValAt(float at, int pending);

    void Flatten();

    int AddRun(float st, float en, float vst, float ven, float pente);
    int AddRun(float st, float en, float vst, float ven);
    void Copy(FloatLigne* a);
    // Parts of a's runs above the threshold kept with their values; the rest becomes runs at
    // the threshold, added only with `addIt`.
    void Min(FloatLigne* a, float tresh, bool addIt);
    // Parts below the threshold go here, parts at or above it to `over` (when given).
    void Split(FloatLigne* a, float tresh, FloatLigne* over);
    void Max(FloatLigne* a, float tresh, bool addIt);
    // Parts at or above the threshold, as runs of the threshold value, touching runs merged.
    void Over(FloatLigne* a, float tresh);

    // Integral of the runs' values over their spans.
    double Integral() const;

private:
    std::vector<int> pending;  // working set of the flattening
    // Appends a constant run at `val`, merged with the last one when they touch.
    void addMergedRun(float st, float en, float val);
};

#endif
