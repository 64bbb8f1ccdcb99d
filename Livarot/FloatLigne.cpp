// Float coverage line: boundary pairs kept in a position-ordered list, flattened into runs.
#include "FloatLigne.h"

#include "LivarotDefs.h"

#include <algorithm>
#include <cmath>

namespace {
// Appends a start boundary and its end boundary, each naming the other, both still unlinked
// from the position order. Returns the start's index; the end follows it.
int pushPair(std::vector<float_ligne_bord>& bords, float spos, float sval, float epos, float eval, float pente)
{
    // The start takes index n and the end n + 1, so the partner's index is known before it is
    // pushed. s_prev and s_next keep their default of -1, by which InsertBord recognises an
    // unlinked boundary.
    int const n = static_cast<int>(bords.size());
    float_ligne_bord b;
    b.pos = spos;
    b.start = true;
    b.val = sval;
    b.pente = pente;
    b.other = n + 1;
    bords.push_back(b);
    b.pos = epos;
    b.start = false;
    b.val = eval;
    b.other = n;
    bords.push_back(b);
    return n;
}
}  // namespace

FloatLigne::FloatLigne() = default;
FloatLigne::~FloatLigne() = default;

void FloatLigne::Reset()
{
    bords.clear();
    runs.clear();
    pending.clear();
    // InsertBord takes a negative s_first as an empty list; an old index would point into the
    // cleared array.
    s_first = s_last = -1;
}

int FloatLigne::AddBord(float spos, float sval, float epos, float eval, int guess)
{
    // Refuses empty, reversed and NaN spans, which also keeps the division below from dividing by
    // zero.
    if (!(spos < epos))
        return -1;
    return AddBord(spos, sval, epos, eval, (eval - sval) / (epos - spos), guess);
}

int FloatLigne::AddBord(float spos, float sval, float epos, float eval, float pente, int guess)
{
    if (!(spos < epos))
        return -1;
    int const n = pushPair(bords, spos, sval, epos, eval, pente);
    InsertBord(n, spos, guess);
    // The end belongs somewhere after its start, so the start just linked is a close place to
    // search from.
    InsertBord(n + 1, epos, n);
    return n + 1;
}

// Mirror of AddBord: the end is searched from the guess and the start from the end, which suits
// pairs added from right to left.
int FloatLigne::AddBordR(float spos, float sval, float epos, float eval, float pente, int guess)
{
    if (!(spos < epos))
        return -1;
    int const n = pushPair(bords, spos, sval, epos, eval, pente);
    InsertBord(n + 1, epos, guess);
    InsertBord(n, spos, n + 1);
    return n;
}

// No positions are compared, so spos must not lie before the position of s_last, or the order that
// Flatten relies on is broken.
int FloatLigne::AppendBord(float spos, float sval, float epos, float eval, float pente)
{
    if (!(spos < epos))
        return -1;
    int const n = pushPair(bords, spos, sval, epos, eval, pente);
    bords[n].s_prev = s_last;
    bords[n].s_next = n + 1;
    bords[n + 1].s_prev = n;
    if (s_last >= 0)
        bords[s_last].s_next = n;
    if (s_first < 0)
        s_first = n;
    s_last = n + 1;
    return n + 1;
}

// Links boundary `no` into the position order. Among equal positions, ends come before
// starts, so that touching pairs do not overlap.
void FloatLigne::InsertBord(int no, float p, int guess)
{
    auto before = [this](int a, int b) {  // a goes before b
        if (bords[a].pos != bords[b].pos)
            return bords[a].pos < bords[b].pos;
        return !bords[a].start && bords[b].start;
    };
    if (s_first < 0) {
        s_first = s_last = no;
        bords[no].s_prev = bords[no].s_next = -1;
        return;
    }
    int const n = static_cast<int>(bords.size());
    // A guess counts only if it is already linked: it has a neighbour or is the sole element.
    // Otherwise the search starts at s_first. The guess affects the length of the walk, not the
    // order of positions.
    int c = (guess >= 0 && guess < n && guess != no &&
             (bords[guess].s_prev >= 0 || bords[guess].s_next >= 0 || guess == s_first))
                ? guess
                : s_first;
    (void)p;
    // Walk back while the node must go before c, then forward while c goes before it.
    while (c >= 0 && before(no, c))
        c = bords[c].s_prev;
    // The walk ran off the front, so this boundary becomes the first.
    if (c < 0) {
        bords[no].s_prev = -1;
        bords[no].s_next = s_first;
        bords[s_first].s_prev = no;
        s_first = no;
        return;
    }
    // c now stands at or before the right place. Inserting 6 into 1, 4, 9 from a guess at 9 walks
    // back to 4 and stops there, as 6 goes before 9.
    while (bords[c].s_next >= 0 && !before(no, bords[c].s_next))
        c = bords[c].s_next;
    // Insert after c.
    int const nx = bords[c].s_next;
    bords[no].s_prev = c;
    bords[no].s_next = nx;
    bords[c].s_next = no;
    if (nx >= 0)
        bords[nx].s_prev = no;
    else
        s_last = no;
}

// The working set holds only start boundaries, so each ramp is extended from its own start: value
// 1 at position 2 with slope 0.5 gives 2 at position 4.
float FloatLigne::RemainingValAt(float at, int count)
{
    float sum = 0;
    count = std::min(count, static_cast<int>(pending.size()));
    for (int i = 0; i < count; ++i) {
        float_ligne_bord const& b = bords[pending[i]];
        sum += b.val + (at - b.pos) * b.pente;
    }
    return sum;
}

// Between two successive positions the set of open pairs is fixed, so their sum is one straight
// run. Pairs 0 to 4 and 2 to 6, both at constant 1, give runs 0 to 2 at 1, 2 to 4 at 2 and 4 to 6
// at 1. Runs held before the call are discarded.
void FloatLigne::Flatten()
{
    if (bords.size() < 2) {
        Reset();
        return;
    }
    runs.clear();
    pending.clear();
    for (auto& b : bords)
        b.pend_ind = b.pend_inv = -1;

    float lastPos = 0;
    float lastVal = 0;
    float slope = 0;
    int cur = s_first;
    while (cur >= 0) {
        float const pos = bords[cur].pos;
        // The run up to this position is written before the boundaries here change the set. An
        // empty set leaves a gap instead of a run at zero.
        if (!pending.empty() && pos > lastPos) {
            AddRun(lastPos, pos, lastVal, lastVal + slope * (pos - lastPos), slope);
        }
        // Every boundary at this position: ends leave the working set, starts join it.
        while (cur >= 0 && bords[cur].pos == pos) {
            float_ligne_bord& b = bords[cur];
            if (b.start) {
                b.pend_ind = static_cast<int>(pending.size());
                pending.push_back(cur);
            } else {
                int const partner = b.other;
                int const at = bords[partner].pend_ind;
                if (at >= 0) {
                    // The last entry fills the freed slot, as order does not matter for a sum. The
                    // partner's index is reset last, because the partner may itself be that last
                    // entry.
                    int const last = pending.back();
                    pending[at] = last;
                    bords[last].pend_ind = at;
                    pending.pop_back();
                    bords[partner].pend_ind = -1;
                }
            }
            cur = b.s_next;
        }
        lastPos = pos;
        // Value and slope are summed afresh from the open pairs, so rounding errors do not build
        // up along the line, and pairs that open or close at a nonzero value produce a jump.
        lastVal = RemainingValAt(pos, static_cast<int>(pending.size()));
        slope = 0;
        for (int i : pending)
            slope += bords[i].pente;
    }
    pending.clear();
}

// Appends without checking the order, so callers have to add runs from left to right.
int FloatLigne::AddRun(float st, float en, float vst, float ven, float pente)
{
    if (!(st < en))
        return -1;
    runs.push_back({st, en, vst, ven, pente});
    return static_cast<int>(runs.size()) - 1;
}

int FloatLigne::AddRun(float st, float en, float vst, float ven)
{
    if (!(st < en))
        return -1;
    return AddRun(st, en, vst, ven, (ven - vst) / (en - st));
}

// Takes over the runs only. The boundaries are dropped, so a later Flatten without new ones
// empties the line. Copying a line onto itself keeps its runs.
void FloatLigne::Copy(FloatLigne* a)
{
    bords.clear();
    s_first = s_last = -1;
    if (a == nullptr || a->runs.empty()) {
        runs.clear();
        return;
    }
    if (a != this)
        runs = a->runs;
}

// Looks only at the last run, so spans must arrive from left to right. With 0 to 2 at 1 in place,
// adding 2 to 5 at 1 extends it to 0 to 5.
void FloatLigne::addMergedRun(float st, float en, float val)
{
    if (!(st < en))
        return;
    if (!runs.empty() && runs.back().vst == val && runs.back().ven == val &&
        st <= runs.back().en + static_cast<float>(kSamePointTolerance)) {
        runs.back().en = std::max(runs.back().en, en);
        return;
    }
    AddRun(st, en, val, val, 0);
}

namespace {
// Position inside [st, en] where a run's linear value reaches `tresh`.
float crossing(float_ligne_run const& r, float tresh)
{
    if (r.ven == r.vst)
        return r.st;
    // For a run from 0 to 10 rising from 1 to 3, a threshold of 1.5 gives t = 0.25 and position
    // 2.5. The clamp keeps rounding from leaving the run.
    float const t = (tresh - r.vst) / (r.ven - r.vst);
    return r.st + std::clamp(t, 0.0f, 1.0f) * (r.en - r.st);
}
}  // namespace

void FloatLigne::Split(FloatLigne* a, float tresh, FloatLigne* over)
{
    // Copied before the resets, since a may be this line or over.
    std::vector<float_ligne_run> const src = a != nullptr ? a->runs : std::vector<float_ligne_run>{};
    Reset();
    if (over != nullptr && over != this)
        over->Reset();
    for (float_ligne_run const& r : src) {
        bool const sBelow = r.vst < tresh;
        bool const eBelow = r.ven < tresh;
        FloatLigne* sDest = sBelow ? this : over;
        FloatLigne* eDest = eBelow ? this : over;
        if (sBelow == eBelow) {
            if (sDest != nullptr)
                sDest->AddRun(r.st, r.en, r.vst, r.ven, r.pente);
            continue;
        }
        // Both parts share this point and the threshold value. If the run starts exactly at the
        // threshold and falls, the first part has no length and AddRun drops it.
        float const x = crossing(r, tresh);
        if (sDest != nullptr)
            sDest->AddRun(r.st, x, r.vst, tresh, r.pente);
        if (eDest != nullptr)
            eDest->AddRun(x, r.en, tresh, r.ven, r.pente);
    }
}

// The values above the threshold are levelled to it, so neighbouring runs of different height can
// merge: 0 to 2 at 1 and 2 to 4 at 3 with threshold 1 become 0 to 4 at 1.
void FloatLigne::Over(FloatLigne* a, float tresh)
{
    std::vector<float_ligne_run> const src = a != nullptr ? a->runs : std::vector<float_ligne_run>{};
    Reset();
    for (float_ligne_run const& r : src) {
        bool const sIn = r.vst >= tresh;
        bool const eIn = r.ven >= tresh;
        if (sIn && eIn)
            addMergedRun(r.st, r.en, tresh);
        else if (sIn)
            addMergedRun(r.st, crossing(r, tresh), tresh);
        else if (eIn)
            addMergedRun(crossing(r, tresh), r.en, tresh);
    }
}

// With addIt, the result is the larger of value and threshold wherever a has runs; gaps stay gaps.
// A run from 0 to 4 rising from 0 to 2 with threshold 1 becomes 0 to 2 at 1, then 2 to 4 rising
// from 1 to 2.
void FloatLigne::Min(FloatLigne* a, float tresh, bool addIt)
{
    std::vector<float_ligne_run> const src = a != nullptr ? a->runs : std::vector<float_ligne_run>{};
    Reset();
    for (float_ligne_run const& r : src) {
        bool const sAbove = r.vst > tresh;
        bool const eAbove = r.ven > tresh;
        if (sAbove && eAbove) {
            AddRun(r.st, r.en, r.vst, r.ven, r.pente);
        } else if (!sAbove && !eAbove) {
            if (addIt)
                addMergedRun(r.st, r.en, tresh);
        } else {
            float const x = crossing(r, tresh);
            if (sAbove) {
                AddRun(r.st, x, r.vst, tresh, r.pente);
                if (addIt)
                    addMergedRun(x, r.en, tresh);
            } else {
                // The levelled part lies to the left here, so it has to be added first to keep the
                // runs in order.
                if (addIt)
                    addMergedRun(r.st, x, tresh);
                AddRun(x, r.en, tresh, r.ven, r.pente);
            }
        }
    }
}

void FloatLigne::Max(FloatLigne* /*a*/, float /*tresh*/, bool /*addIt*/)
{
    Reset();
}

// Each run is a trapezoid, its mean value times its length: 0 to 4 rising from 1 to 2 gives 6. The
// casts make the sums and differences run in double.
double FloatLigne::Integral() const
{
    double sum = 0;
    for (auto const& r : runs)
        sum += 0.5 * (static_cast<double>(r.vst) + r.ven) * (static_cast<double>(r.en) - r.st);
    return sum;
}
