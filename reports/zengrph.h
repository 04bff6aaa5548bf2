#pragma once

#include "ui/canvas.h"

class QPushButton;

namespace reports {

// The trend graph window "全合計の推移", drawn on the window's own background.
class zengrph : public ui::Canvas {
    Q_OBJECT
public:
    explicit zengrph(QWidget* parent = nullptr);

    QPushButton* Command1;
    QPushButton* Command2;
};

}  // namespace reports
