// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BottomLines.h"

#include "controls/Accessibility.h"

#include "app/ChromeTexts.h"
#include "app/TimeText.h"
#include "app/WindowControls.h"

#include <QCoreApplication>

namespace noctarion {

namespace {

TUrlLabel *createLink(QWidget *parent, const char *name, const char *caption, const char *url,
                      const QRect &geometry) {
    // The parent widget owns the link, as Qt deletes children with their parent; the pointer
    // returned is only for use.
    auto *link = new TUrlLabel(fromStd(caption), parent);
    link->setObjectName(QLatin1String(name));
    link->setURL(fromStd(url));
    link->setGeometry(geometry);
    return link;
}

} // namespace

// Makes the labels and links as children of the window and keeps plain pointers to them, so they
// must not be used once the window is gone.
BottomLines::BottomLines(QWidget *window) {
    namespace texts = chrome_texts;
    QFont bold = window->font();
    bold.setBold(true);
    Label10 = createLabel(window, "Label10", QLatin1String(texts::Title) + tr(texts::TitleTail), {314, 448},
                          bold, Qt::white);
    // FitLinks measures the leading parts of this same line to place the links. A change to the
    // parts or their order here must be made there too.
    Label3 = createLabel(window, "Label3",
                         tr(texts::HomePageLead) + fromStd(texts::HomePageCaption) + tr(texts::MailLead) +
                             fromStd(texts::MailCaption),
                         {314, 461}, window->font(), Qt::white);
    Label15 = createLabel(window, "Label15", tr(texts::CreditLead) + fromStd(texts::CreditCaption),
                          {678, 454}, window->font(), Qt::white);
    // The two credits are marked for translation under different contexts. tr() looks in
    // "BottomLines", so the second needs its context named, or it would stay in English.
    const QString credits = tr(texts::ImageryCredit) + QLatin1Char('\n') +
                            QCoreApplication::translate("Credits", texts::PlacesCredit);
    Label15->setToolTip(credits);

    // These positions and sizes hold only until FitLinks measures the text in the font really
    // used.
    UrlLabel1 =
        createLink(window, "UrlLabel1", texts::HomePageCaption, texts::HomePageUrl, {372, 461, 79, 13});
    UrlLabel3 = createLink(window, "UrlLabel3", texts::MailCaption, texts::MailUrl, {494, 461, 144, 13});
    UrlLabel2 = createLink(window, "UrlLabel2", texts::CreditCaption, texts::CreditUrl, {711, 454, 71, 13});
    // The link covers part of Label15 and takes the pointer there, so it carries the tooltip as
    // well.
    UrlLabel2->setToolTip(credits);
    // A screen reader reads the two links themselves, each with its lead; the white line under them would
    // repeat both.
    accessibility::keepOffTheBus(Label3);
    // The leads hold spaces that set them apart in the white line; trimmed, "   E-mail: " is read
    // as "E-mail:".
    UrlLabel1->setAccessibleDescription(tr(texts::HomePageLead).trimmed());
    UrlLabel3->setAccessibleDescription(tr(texts::MailLead).trimmed());
}

void BottomLines::FitLinks() {
    namespace texts = chrome_texts;
    // Each link starts where its address starts in the white line and is as wide as the address, so the
    // yellow text lies exactly over the white.
    const auto layOver = [](TUrlLabel *link, const QLabel *line, const QString &before) {
        // The line's own font is measured, not the link's, since the offset is the width of the
        // white text before the address.
        const QFontMetrics metrics(line->font());
        link->adjustSize();
        link->move(line->x() + metrics.horizontalAdvance(before), line->y());
    };
    layOver(UrlLabel1, Label3, tr(texts::HomePageLead));
    layOver(UrlLabel3, Label3,
            tr(texts::HomePageLead) + fromStd(texts::HomePageCaption) + tr(texts::MailLead));
    layOver(UrlLabel2, Label15, tr(texts::CreditLead));
}

} // namespace noctarion
