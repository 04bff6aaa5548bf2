#include "ui/width_folding.h"

#include <QLineEdit>
#include <QValidator>

#include "text/width_fold.h"

namespace ui {

namespace {

// A line edit hands every new text to its validator, which may rewrite it in place.
class WidthFolding : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = text::foldWidth(input);
        return Acceptable;
    }
};

}  // namespace

void foldWidthOnEntry(QLineEdit* field) {
    field->setValidator(new WidthFolding(field));
}

}  // namespace ui
