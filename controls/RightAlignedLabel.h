// SPDX-License-Identifier: GPL-3.0-or-later
// A label whose right edge stays where it was placed while it grows or shrinks with its text.
#pragma once

#include "controls/PlainLabel.h"

namespace noctarion {
class RightAlignedLabel : public PlainLabel {
public:
    // `rightEdge` is the x just past the label's last column (left + width), `top` its top.
    RightAlignedLabel(const QString &text, int rightEdge, int top, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int rightEdge_;
};

} // namespace noctarion
