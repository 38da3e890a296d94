#include "mathpad/calc/number_input.h"

#include "panekit/inputline.h"

CalcRecord CalcWindow;

bool ReadNumberText(PString& out, const NumberField& field, const PString& cancelCaption,
                    CalcRecord& record) {
    // Ctrl+Q leaves out as it was: empty, so it ends the calculator like a cancel.
    out = PString();
    InputDialog(out, field.x, field.y, field.okX, field.cancelX, 0, field.buttonsY, field.maxLen,
                field.backColor, field.textColor, field.mode, 1, 0, 0, cancelCaption, PString(),
                PString(), record.inputPane);
    return !out.Empty() && !InputCancelled(record.inputPane);
}
