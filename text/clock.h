#pragma once

#include <QDateTime>

namespace text {

// The one source of today's date; tests set it.
class Clock {
public:
    QDateTime now() const { return fixed_.isValid() ? fixed_ : QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }
    void set(const QDateTime& moment) { fixed_ = moment; }
    void set(const QDate& day) { fixed_ = QDateTime(day, QTime(12, 0)); }

private:
    QDateTime fixed_;
};

Clock& clock();

}  // namespace text
