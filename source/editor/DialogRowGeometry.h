#pragma once
// Where the controls of a dialog's rows sit relative to each other, worked out from their
// sizes and positions, so that the dialogs only measure their controls and apply the answer:
// a label beside a number field, and a row whose first control lines up with a column above.

// The tops of a label and of the field it names within their row, and the row's height. The
// shorter of the two is moved down by half the difference (rounded down), so that the
// label's text is centred on the field, level with the text the field shows in its middle.
struct LabelFieldTops {
    int label = 0;
    int field = 0;
    int height = 0;
};
LabelFieldTops centredLabelAndField(int labelHeight, int fieldHeight);

// The leading space of a row whose first control now starts at `x` after a space of `space`,
// so that it starts at `targetX` instead. A row cannot start left of its own beginning, so the
// answer is never negative.
int lineUpSpace(int space, int x, int targetX);
