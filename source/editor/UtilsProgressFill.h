#pragma once
// How far a progress bar has come, as the width and the colour of its filled part. Plain
// arithmetic, no window.

// Which of the bar's three colours the filled part takes.
enum class ProgressFillTone {
    Fill,
    Warn,
    Err
};

// value / range; a range below 1 counts as 1 (the bar never holds one).
double progressRatio(int value, int range);

// The fill colour below 0.7, the warn colour from 0.7 up to below 1, the err colour from 1 on.
ProgressFillTone progressFillTone(double ratio);

// The filled part's width in a bar `width` pixels wide: ratio·width + 0.5 truncated, held
// between 0 and the width. A range that shrank under the stored value gives a ratio above 1,
// whose product would not fit an int: the bar is then simply full.
int progressFillWidth(double ratio, int width);
