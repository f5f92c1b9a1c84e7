// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line label measures its text as the toolkit's label does, also after its text or font change.
#include "controls/PlainLabel.h"

#include <gtest/gtest.h>

#include <functional>

using namespace noctarion;

namespace {

// Compares PlainLabel with a stock QLabel given the same text, font and settings, so the expected
// sizes come from the toolkit at run time and do not depend on the installed fonts. One test
// covers many kinds of text and settings, the other changes a label that was already measured.
// Font sizes are given in pixels, which keeps them independent of the screen's resolution.
QFont windowFont(int pixelSize = 11, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

struct LabelCase {
    const char *text; // UTF-8
    QFont font;
    std::function<void(QLabel &)> setUp; // applied to both labels
};

TEST(PlainLabelControl, MeasuresAsTheToolkitsLabel) {
    QFont condensed = windowFont(11, true);
    condensed.setStretch(83);
    QFont underlined = windowFont();
    underlined.setUnderline(true);
    const auto none = [](QLabel &) {};
    // The rows without a setup vary only text and font. The others bring in alignment, text
    // format, wrapping, margin, frame or minimum width, and "<b>rich</b> text" is taken for rich
    // text without being told.
    const LabelCase cases[] = {
        {"Moon Rise:", windowFont(11, true), none},
        {"13:11:38", windowFont(11, true), none},
        {"", windowFont(11, true), none},
        {"-", windowFont(), none},
        {"First Quarter:", condensed, none},
        {"30\u00b0N.00 18\u00b0E.00", windowFont(13, true), none},
        {"-12 Pacific Ocean nations ", windowFont(), none}, // a trailing blank
        {"Homepage: www.example.org", underlined, none},
        {"Degrees, Minutes", windowFont(11, true),
         [](QLabel &l) { l.setAlignment(Qt::AlignRight | Qt::AlignTop); }},
        {"Help", windowFont(13, true), [](QLabel &l) { l.setTextFormat(Qt::PlainText); }},
        {"<b>rich</b> text", windowFont(), none},                            // measured as rich text
        {"two words", windowFont(), [](QLabel &l) { l.setWordWrap(true); }}, // measured with wrapping
        {"with a margin", windowFont(), [](QLabel &l) { l.setMargin(3); }},
        {"framed", windowFont(), [](QLabel &l) { l.setFrameStyle(QFrame::Box); }},
        {"a minimum", windowFont(), [](QLabel &l) { l.setMinimumWidth(120); }},
    };
    for (const LabelCase &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        QLabel reference(text);
        PlainLabel label(text);
        // Both labels get the same calls in the same order. The cast gives the two list entries
        // one common type, which the loop needs.
        for (QLabel *l : {&reference, static_cast<QLabel *>(&label)}) {
            l->setFont(c.font);
            c.setUp(*l);
        }
        EXPECT_EQ(label.sizeHint(), reference.sizeHint()) << "\"" << c.text << "\"";
        EXPECT_EQ(label.minimumSizeHint(), reference.minimumSizeHint()) << "\"" << c.text << "\"";
    }
}

TEST(PlainLabelControl, MeasuresAgainWhenTheTextOrFontChanges) {
    QLabel reference(QStringLiteral("1-"));
    PlainLabel label(QStringLiteral("1-"));
    const auto same = [&] { return label.sizeHint() == reference.sizeHint(); };
    // Measures both labels once before anything changes, so that a size kept from this moment
    // would show up as a mismatch further down.
    EXPECT_TRUE(same());
    for (QLabel *l : {&reference, static_cast<QLabel *>(&label)})
        l->setText(QStringLiteral("366927 km"));
    EXPECT_TRUE(same());
    for (QLabel *l : {&reference, static_cast<QLabel *>(&label)})
        l->setFont(windowFont(16, true));
    EXPECT_TRUE(same());
    // Resizes the label to its own size hint, so the new measurement is also seen to arrive in the
    // widget's real size.
    label.adjustSize();
    EXPECT_EQ(label.size(), reference.sizeHint());
}

} // namespace
