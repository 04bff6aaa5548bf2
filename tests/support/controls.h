#pragma once

#include <QtTest>
#include <type_traits>

namespace support {

// The control of that name below `parent`. A missing control fails the running test with its
// name and yields a stand-in, so that the test binary goes on with the next test.
template <typename T>
T* control(const QObject* parent, const char* name) {
    if (parent)
        if (T* found = parent->findChild<T*>(QString::fromLatin1(name))) return found;
    QTest::qFail(qPrintable(QStringLiteral("no control named %1").arg(QLatin1String(name))),
                 __FILE__, __LINE__);
    // A grid needs its column count.
    static T* const standIn = [] {
        if constexpr (std::is_default_constructible_v<T>)
            return new T;
        else
            return new T(1);
    }();
    return standIn;
}

}  // namespace support
