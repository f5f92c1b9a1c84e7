// SPDX-License-Identifier: GPL-3.0-or-later
// PlainLabel: a label of one line of plain text. It measures its text once for its size hints, where the
// toolkit's label lays the text out three times (for the preferred size, the height of one line and the
// narrowest width, which are all the same for one unbroken line); the window sizes some hundred labels
// before its first frame. Any other label (empty, rich text, word wrap, a margin, indent, frame, picture
// or buddy) is measured as the toolkit's label measures it.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace noctarion {
class PlainLabel : public QLabel {
    Q_OBJECT
public:
    explicit PlainLabel(QWidget *parent = nullptr);
    explicit PlainLabel(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // Whether the label shows one line of plain text and nothing else that takes room.
    bool isOneLineOfText() const;

    mutable QString measuredText_;
    mutable QFont measuredFont_;
    mutable Qt::Alignment measuredAlignment_;
    mutable QSize measuredSize_;
    mutable bool measured_ = false;
};

} // namespace noctarion
