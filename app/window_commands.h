#pragma once

#include <QObject>
#include <QPointer>

namespace reports {
class Form2;
class Form6;
class Form7;
class nenkan;
class zansuii;
class zengrph;
}  // namespace reports

namespace settings {
class Form3;
class Form4;
class Form5;
}  // namespace settings

namespace app {

class Form1;

// The menu items that open a window: each opens its window beside the main window, or brings
// the open one to the front. A closed window is destroyed, and the main window becomes
// active again.
class WindowCommands : public QObject {
    Q_OBJECT
public:
    explicit WindowCommands(Form1* main);

private:
    template <typename Window, typename Make>
    Window* create(QPointer<Window>& window, Make make);
    template <typename Window, typename Make>
    void open(QPointer<Window>& window, Make make);
    void present(QWidget* window);
    void openForm2();
    void openForm8();
    void bookReplaced();
    void openForm9();
    void openTeiki();
    void openZanchosei();
    void openYearTable(int year);
    void exportEntries();

    Form1* main_;
    QPointer<reports::Form2> form2_;
    QPointer<settings::Form3> form3_;
    QPointer<settings::Form4> form4_;
    QPointer<settings::Form5> form5_;
    QPointer<reports::Form6> form6_;
    QPointer<reports::Form7> form7_;
    QPointer<reports::zengrph> zengrph_;
    QPointer<reports::zansuii> zansuii_;
    QPointer<reports::nenkan> nenkan_;
};

}  // namespace app
