// Which targets of the table screen lie under the mouse, and opening their topics on a click.
#include "chempad/elements/table_hits.h"

#include "chempad/elements/element_table.h"
#include "chempad/elements/topic_window.h"
#include "panekit/mouse.h"

namespace {

constexpr PString kTransition = "Przejściowe"_mz;

int CellY(int row) {
    if (row == kRowLanthanides) return 380;
    if (row == kRowActinides) return 425;
    return 50 + 45 * (row - 1);
}

void AddTarget(TopicMode mode, const PString& key, TableTarget* targets, int max, int& count) {
    if (count >= max) return;
    targets[count].mode = mode;
    targets[count].key = &key;
    ++count;
}

} // namespace

const TableHitBox kPeriodBoxes[7] = {
    {{11, 50, 26, 95}, "Okres 1"_mz},   {{11, 95, 26, 140}, "Okres 2"_mz},
    {{11, 140, 26, 185}, "Okres 3"_mz}, {{11, 185, 26, 230}, "Okres 4"_mz},
    {{11, 230, 26, 275}, "Okres 5"_mz}, {{11, 275, 26, 320}, "Okres 6"_mz},
    {{11, 320, 26, 365}, "Okres 7"_mz},
};

const TableHitBox kGroupBoxes[16] = {
    {{26, 28, 59, 50}, "Litowce"_mz},     {{59, 73, 92, 95}, "Berylowce"_mz},
    {{92, 164, 125, 185}, kTransition},   {{125, 164, 158, 185}, kTransition},
    {{158, 164, 191, 185}, kTransition},  {{191, 164, 224, 185}, kTransition},
    {{224, 164, 257, 185}, kTransition},  {{257, 159, 356, 185}, kTransition},
    {{356, 164, 389, 185}, kTransition},  {{389, 164, 422, 185}, kTransition},
    {{422, 73, 455, 95}, "Borowce"_mz},   {{455, 73, 488, 95}, "Węglowce"_mz},
    {{488, 73, 521, 95}, "Azotowce"_mz},  {{521, 73, 554, 95}, "Tlenowce"_mz},
    {{554, 73, 587, 95}, "Fluorowce"_mz}, {{587, 28, 620, 50}, "Gazy szlachetne"_mz},
};

const TableHitBox kLegendBoxes[4] = {
    {{159, 54, 357, 69}, "Metale"_mz},
    {{159, 73, 357, 88}, "Niemetale"_mz},
    {{159, 91, 357, 107}, "Metaloidy"_mz},
    {{159, 110, 357, 124}, "Gazy"_mz},
};

ClickBox ElementCellBox(const Element& element) {
    const int cellX = 30 + 33 * (element.column - 1), cellY = CellY(element.row);
    return {cellX - kFingertipDx, cellY, cellX + 33 - kFingertipDx, cellY + 45};
}

int TableTargetsAt(int x, int y, TableTarget* targets, int max) {
    int count = 0;
    for (int n = 1; n <= kElementCount; ++n) {
        const Element& element = ElementByNumber(n);
        if (BoxHolds(ElementCellBox(element), x, y))
            AddTarget(kTopicElement, element.name, targets, max, count);
    }
    for (const TableHitBox& hit : kPeriodBoxes)
        if (BoxHolds(hit.box, x, y)) AddTarget(kTopicPeriod, hit.key, targets, max, count);
    for (const TableHitBox& hit : kGroupBoxes)
        if (BoxHolds(hit.box, x, y)) AddTarget(kTopicGroup, hit.key, targets, max, count);
    return count;
}

const PString* LegendKeyAt(int x, int y) {
    for (const TableHitBox& hit : kLegendBoxes)
        if (BoxHolds(hit.box, x, y)) return &hit.key;
    return nullptr;
}

uint8_t InCloseBox(int x, int y) {
    return BoxHolds(kTableCloseBox, x, y) ? 1 : 0;
}

void ListTablePlaces(TablePlace* out) {
    int count = 0;
    for (int n = 1; n <= kElementCount; ++n)
        out[count++] = ElementCellBox(ElementByNumber(n));
    for (const TableHitBox& hit : kPeriodBoxes)
        out[count++] = hit.box;
    for (const TableHitBox& hit : kGroupBoxes)
        out[count++] = hit.box;
    for (const TableHitBox& hit : kLegendBoxes)
        out[count++] = hit.box;
}

void OpenTargetsAt(int x, int y) {
    TableTarget targets[kMaxTableTargets];
    const int count = TableTargetsAt(x, y, targets, kMaxTableTargets);
    for (int i = 0; i < count; ++i)
        OpenTopic(targets[i].mode, *targets[i].key);
}

void TableHitTest() {
    if (MouseButtons == 1) OpenTargetsAt(MouseX, MouseY);
}
