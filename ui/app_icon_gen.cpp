// Writes the icon's pictures for the windows (ui/app_icon_images.h) as C++.
// Usage: app_icon_gen OUTPUT.cpp
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "ui/app_icon_picture.h"

int main(int argc, char* argv[]) {
    // Must exist before appIconPixmap runs, since a QPixmap needs it. It also takes the options Qt
    // recognises out of argc before the count is checked.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: app_icon_gen OUTPUT.cpp\n", stderr);
        return 2;
    }
    // The table written below has a fixed count of 4, also declared in ui/app_icon_images.h; all
    // three change together.
    const int sizes[] = {16, 32, 64, 128};
    QByteArray out =
        "// Made by app_icon_gen from the icon's drawing when the program was built.\n"
        "#include \"ui/app_icon_images.h\"\n\n"
        "namespace ui {\n\nnamespace {\n\n";
    for (int size : sizes) {
        // Gives each pixel as one 32-bit premultiplied word, so a row can be read as uint32_t.
        const QImage image =
            ui::appIconPixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        out += "const uint32_t kPixels" + QByteArray::number(size) + "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) {
                if (x % 8 == 0) out += "\n    ";
                // Whole words rather than bytes keep the values independent of byte order.
                out += "0x" + QByteArray::number(row[x], 16) + "u,";
            }
        }
        out += "\n};\n\n";
    }
    // The included header's extern declaration gives this const table external linkage; the pixel
    // arrays stay local.
    out += "}  // namespace\n\nconst std::array<AppIconImage, 4> kAppIconImages = {{\n";
    for (int size : sizes)
        out += "    {" + QByteArray::number(size) + ", kPixels" + QByteArray::number(size) + "},\n";
    out += "}};\n\n}  // namespace ui\n";
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fputs("app_icon_gen: cannot write the pictures\n", stderr);
        return 1;
    }
    return 0;
}
