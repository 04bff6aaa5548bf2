#pragma once

#include "store/data_dir.h"
#include "ui/canvas.h"

class QPushButton;

namespace reports {

// The trend graph window "全合計の推移", drawn on the window's own background anew each
// time it becomes active.
class zengrph : public ui::Canvas {
    Q_OBJECT
public:
    explicit zengrph(const store::DataDir& dir, QWidget* parent = nullptr);

    QPushButton* Command1;
    QPushButton* Command2;

protected:
    bool event(QEvent* event) override;

private:
    void drawGraph();
    void drawHistory();
    void printPage();

    store::DataDir dir_;
    QStringList printNote_;  // what became of the last print, until the next one
};

}  // namespace reports
