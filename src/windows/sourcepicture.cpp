// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/sourcepicture.h"

#include <QPainter>
#include <QtMath>

#include "toolkit/colors.h"
#include "toolkit/fonts.h"
#include "windows/textink.h"

namespace {

constexpr int kWidth = 197;
constexpr int kHeight = 195;
constexpr int kAdvance = 8;        // every character cell is 8 px wide
constexpr int kLinePitch = 17;
constexpr int kFirstGlyphTop = 5;  // top of the capitals of the first line
constexpr int kFontPixels = 13;

// The editor is scrolled one column to the right, so the outer block starts
// just left of the picture and loses part of its first letter; the block
// inside the if is indented eight columns further.
constexpr int kOuterX = -3;
constexpr int kInnerX = kOuterX + 8 * kAdvance;

struct SourceLine {
    int x;
    const char *text;
};

constexpr SourceLine kLines[] = {
    {kOuterX, "barva=1;"},
    {kOuterX, "else barva=0;"},
    {kOuterX, "zisk=konto-zisk;"},
    {kOuterX, "vyhra=zisk+sazka;"},
    {kOuterX, "Form1->Image7->Hide();"},
    {kOuterX, "Form1->Label3->Caption=konto;"},
    {kInnerX, "if (zisk>=0)"},
    {kInnerX, "{"},
    {kInnerX, "++vyh;"},
    {kInnerX, "Form1->Label27->Caption=vyh;"},
    {kInnerX, "Form1->Image7->Hide();"},
    {kInnerX, "Form1->Image8->Show();"},
};

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

QImage DrawSourcePicture(qreal devicePixelRatio)
{
    // Drawn in device pixels, every character on a whole one; the ratio is
    // set once the picture is done.
    const auto device = [devicePixelRatio](int pixels) { return qRound(pixels * devicePixelRatio); };
    QImage image(qCeil(kWidth * devicePixelRatio - 1e-6), qCeil(kHeight * devicePixelRatio - 1e-6),
                 QImage::Format_RGB32);
    image.fill(kSourceBackground);

    // Crisp like the editor's text where the device pixels are the
    // picture's own; finer device pixels take smooth text.
    QFont regular = PictureFont(Courier(kFontPixels));
    QFont bold = PictureFont(Courier(kFontPixels, true));
    if (devicePixelRatio <= 1) {
        regular.setStyleStrategy(QFont::NoAntialias);
        bold.setStyleStrategy(QFont::NoAntialias);
    }

    // Put the top of the capitals, not the font's ascent, on the grid.
    const int ascent = -TextInk(regular, QStringLiteral("F"), devicePixelRatio).top();

    QPainter painter(&image);
    int top = kFirstGlyphTop;
    for (const SourceLine &line : kLines) {
        const QString text = QString::fromLatin1(line.text);
        const int baseline = device(top) + ascent;
        // Split the line into words and single other characters; keywords
        // are bold and numbers standing alone are navy, as the editor
        // highlights them.
        for (int i = 0; i < text.size();) {
            int end = i + 1;
            if (IsWordChar(text[i])) {
                while (end < text.size() && IsWordChar(text[end]))
                    ++end;
            }
            const QString token = text.mid(i, end - i);
            const bool keyword = token == u"if" || token == u"else";
            const bool number = token[0].isDigit();
            painter.setFont(keyword ? bold : regular);
            painter.setPen(number ? clNavy : clBlack);
            for (int k = i; k < end; ++k) {
                DrawTextAt(painter, QPoint(device(line.x + kAdvance * k), baseline), QString(text[k]),
                           devicePixelRatio);
            }
            i = end;
        }
        top += kLinePitch;
    }
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}
