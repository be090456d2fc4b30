#pragma once

// The row filters of a PNG, by the byte that names each at the start of a
// filtered row, and the predictor the last one uses: the writer's filtering
// and the reader's unfiltering must agree on both.
enum class IQPngFilter : unsigned char
{
    None = 0,
    Sub = 1,
    Up = 2,
    Average = 3,
    Paeth = 4
};

// Of left (a), up (b) and up-left (c), the one nearest to a + b - c; a tie
// goes to a, then to b.
inline int pngPaethPredictor(int a, int b, int c)
{
    const int p = b - c;
    const int q = a - c;
    const int pa = p < 0 ? -p : p;
    const int pb = q < 0 ? -q : q;
    const int pc = p + q < 0 ? -(p + q) : p + q;
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}
