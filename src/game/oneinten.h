#pragma once

class QColor;

inline constexpr int kStripSlots = 20;

// The mood picture after a round, by the image number of the main window:
// a win picks 3, 1 or 5 by the won count, a loss 4, 2 or 6 by the lost count,
// for counts of 1 to 5, 6 to 10, and 11 or more.
int MoodImageNumber(bool won, int count);

// Where the "1 : 10" history goes on after writing slot pozice: the next slot
// of the ring of 20, and the colour phase, flipped at the end of each pass.
struct StripPosition
{
    int pozice;
    int barva;
};
StripPosition AdvanceStrip(StripPosition current);

// Colour of a digit written into the history strip in phase barva.
QColor OneInTenStripColour(int barva);

// The balance after a round: nine stakes added for a hit, one taken for a miss.
int SettleOneInTen(int konto, int sazka, bool won);

// Plays one round of "1 : 10" on GameState and the main window.
void PlayOneInTenRound();
