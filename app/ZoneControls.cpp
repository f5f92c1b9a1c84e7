#include "app/ZoneControls.h"

#include "app/TimeText.h"
#include "app/WindowControls.h"
#include "location/ZoneRules.h"

namespace noctarion {

ZoneControls::ZoneControls(QWidget *window) {
    Label17 = createLabel(window, "Label17", QStringLiteral("Time Zone:"), 313, 7, true, Qt::white);
    ListBox3 = new ListBox(QStringLiteral("ListBox3"), ListItemHeight, window);
    ListBox3->setRows(location::ZoneRowCount, [](int row) { return fromStd(location::ZoneRowText(row)); });
    ListBox3->setGeometry(310, 24, 360, 61);
    Check05 = createCheckBox(window, "Check05", QStringLiteral("+0.5h (+30 min)"), QRect(388, 8, 110, 14));
    Checksommar =
        createCheckBox(window, "Checksommar", QStringLiteral("Summer Time"), QRect(516, 8, 100, 14));
    CheckLocalDay =
        createCheckBox(window, "CheckLocalDay", QStringLiteral("Local day"), QRect(618, 8, 70, 14));
}

} // namespace noctarion
