#include "mathpad/calc/number_input.h"

#include "panekit/inputline.h"

bool ReadNumberText(PString& out, const NumberField& field, const PString& cancelCaption,
                    CalcRecord& record) {
    // Ctrl+Q leaves out as it was: empty, so it ends the calculator like a cancel.
    out = PString();
    InputDialog(out, field.x, field.y, field.okX, field.cancelX, field.buttonsY,
                {.maxLen = field.maxLen,
                 .backColor = field.backColor,
                 .textColor = field.textColor,
                 .mode = field.mode,
                 .cancelCaption = cancelCaption},
                record.inputPane);
    return !out.Empty() && !InputCancelled(record.inputPane);
}
