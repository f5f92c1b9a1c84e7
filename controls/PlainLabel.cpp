// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/PlainLabel.h"

#include <QStyle>
#include <QTextDocument>

namespace noctarion {
// Answers both size hints from one stored measurement while the label holds plain, unwrapped text,
// and leaves other labels to QLabel. The measurement is made on demand in sizeHint, which compares
// the stored text, font and alignment with the current ones on each call, so no setter has to
// clear it.
PlainLabel::PlainLabel(QWidget *parent) : QLabel(parent) {}

PlainLabel::PlainLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

bool PlainLabel::isOneLineOfText() const {
    const Qt::TextFormat format = textFormat();
    // Under AutoText a string that looks like markup, such as "<b>Hi</b>", counts as rich text and
    // goes to QLabel.
    const bool plain = format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text()));
    return plain && !text().isEmpty() && !wordWrap() && margin() == 0 && indent() <= 0 && frameWidth() == 0 &&
           pixmap().isNull() && !buddy() && !movie() && picture().isNull();
}

QSize PlainLabel::sizeHint() const {
    if (!isOneLineOfText())
        return QLabel::sizeHint();
    // The style can change the font, so it has to be applied before the font is compared and
    // measured.
    ensurePolished();
    const QString shown = text();
    if (!measured_ || shown != measuredText_ || font() != measuredFont_ ||
        alignment() != measuredAlignment_) {
        // The text's bounding box in a large area, as the toolkit's label measures it, centring left out.
        const Qt::LayoutDirection direction = shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int flags =
            int(QStyle::visualAlignment(direction, alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter));
        const QRect box = fontMetrics().boundingRect(0, 0, 2000, 2000, flags, shown);
        const QMargins margins = contentsMargins();
        measuredSize_ = QSize(box.width() + margins.left() + margins.right(),
                              box.height() + margins.top() + margins.bottom())
                            .expandedTo(minimumSize());
        measuredText_ = shown;
        measuredFont_ = font();
        measuredAlignment_ = alignment();
        measured_ = true;
    }
    return measuredSize_;
}

QSize PlainLabel::minimumSizeHint() const {
    return isOneLineOfText() ? sizeHint() : QLabel::minimumSizeHint();
}

} // namespace noctarion
