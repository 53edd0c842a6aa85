// Draws the studio's art: the promotion button tesk.gif (88 x 31) and the
// application icon tesk.png (128 x 128). Run once by hand when the art changes:
//   QT_QPA_PLATFORM=offscreen ./make_art OUTPUT_FOLDER
// Qt reads GIF but cannot write it, so the GIF encoder (LZW) is here.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>
#include <map>
#include <vector>

namespace {

// Packs variable-width codes into GIF data sub-blocks.
class CodeWriter {
public:
    // Appends the low width bits of code after the bits still pending, least significant first as
    // GIF packs them, and flushes each whole byte, so m_count stays below 8 between calls; with at
    // most 7 pending bits and codes of at most 12 bits, the 32-bit accumulator cannot overflow.
    void put(int code, int width)
    {
        m_bits |= static_cast<uint32_t>(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            m_bytes.push_back(static_cast<char>(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    // Flushes the last partial byte, its high bits zero, and splits the stream into sub-blocks of
    // up to 255 bytes, each preceded by its length, ending with a zero-length block; the pending
    // bits are not cleared, so call it once, after the last put.
    QByteArray blocks()
    {
        if (m_count > 0)
            m_bytes.push_back(static_cast<char>(m_bits & 0xFF));
        QByteArray out;
        for (int i = 0; i < m_bytes.size(); i += 255) {
            const QByteArray block = m_bytes.mid(i, 255);
            out.append(static_cast<char>(block.size()));
            out.append(block);
        }
        out.append('\0');
        return out;
    }

private:
    QByteArray m_bytes;
    uint32_t m_bits = 0;
    int m_count = 0;
};

// Codes 0 to 255 are the pixels themselves, 256 is clear and 257 is end, and entries from 258 on
// map a (prefix code, next pixel) pair to a new code. Codes start 9 bits wide and widen once next
// passes 1 << width, up to 12: after code 512 is assigned, next becomes 513 and width rises to 10.
// When all 4096 codes are used, a clear code is written and the table and width start again.
QByteArray lzw(const QImage& image)
{
    const int minCodeSize = 8;
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    CodeWriter writer;
    std::map<std::pair<int, int>, int> table;
    int next = end + 1;
    int width = minCodeSize + 1;
    writer.put(clear, width);
    // -1 marks that no pixel has been read yet; the first pixel only starts the prefix.
    int prefix = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int pixel = line[x];
            if (prefix < 0) {
                prefix = pixel;
                continue;
            }
            const auto found = table.find({prefix, pixel});
            if (found != table.end()) {
                prefix = found->second;
                continue;
            }
            // The pair is unknown, so the longest known string goes out, and the pair is added
            // while codes remain.
            writer.put(prefix, width);
            if (next < 4096) {
                table[{prefix, pixel}] = next++;
                if (next > (1 << width) && width < 12)
                    ++width;
            } else {
                // The clear code is written at the current width, before the width returns to 9
                // bits.
                writer.put(clear, width);
                table.clear();
                next = end + 1;
                width = minCodeSize + 1;
            }
            prefix = pixel;
        }
    }
    // Flushes the string still pending after the last pixel, then closes the data with the end
    // code.
    writer.put(prefix, width);
    writer.put(end, width);
    return writer.blocks();
}

// GIF stores 16-bit values low byte first.
void putWord(QByteArray& out, int value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

// Writes a single-frame GIF89a: header, screen size, a global colour table, one image descriptor
// covering the whole picture, the LZW data and the trailer. The image is reduced to at most 256
// colours without dithering, and only red, green and blue are written, so alpha is dropped.
bool writeGif(const QImage& source, const QString& path)
{
    QImage image = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QVector<QRgb> colours = image.colorTable();
    // Pads the table with zero entries to exactly 256, the size the flags byte declares.
    colours.resize(256);
    QByteArray out("GIF89a");
    putWord(out, image.width());
    putWord(out, image.height());
    out.append(static_cast<char>(0xF7));  // global table of 256 colours
    out.append('\0');
    out.append('\0');
    for (QRgb colour : colours) {
        out.append(static_cast<char>(qRed(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qBlue(colour)));
    }
    // Image descriptor: placed at 0,0 with the full size, then a zero flags byte.
    out.append(',');
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, image.width());
    putWord(out, image.height());
    out.append('\0');
    // The LZW minimum code size; it must equal minCodeSize in lzw.
    out.append(static_cast<char>(8));
    out.append(lzw(image));
    out.append(';');
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

// Every coordinate is a multiple of one sixteenth of the box's width, so the mark scales with the
// box; the box's height is never read.
void drawMark(QPainter& painter, const QRectF& box)
{
    // Two action boxes joined by an arrow: the studio's graphs of actions.
    const qreal u = box.width() / 16.0;
    painter.setPen(QPen(QColor(20, 40, 90), u * 0.8));
    painter.setBrush(QColor(255, 214, 80));
    painter.drawRoundedRect(QRectF(box.left() + 2 * u, box.top() + 2.5 * u, 7 * u, 4 * u), u, u);
    painter.setBrush(QColor(120, 220, 160));
    painter.drawRect(QRectF(box.left() + 7 * u, box.top() + 9.5 * u, 7 * u, 4 * u));
    painter.drawLine(QPointF(box.left() + 5.5 * u, box.top() + 6.5 * u), QPointF(box.left() + 5.5 * u, box.top() + 11.5 * u));
    painter.drawLine(QPointF(box.left() + 5.5 * u, box.top() + 11.5 * u), QPointF(box.left() + 7 * u, box.top() + 11.5 * u));
}

QImage icon()
{
    // The transparent fill keeps the corners outside the rounded square clear in the saved PNG.
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 128);
    fill.setColorAt(0, QColor(60, 110, 200));
    fill.setColorAt(1, QColor(25, 50, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(4, 4, 120, 120), 22, 22);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRoundedRect(QRectF(16, 16, 96, 96), 12, 12);
    drawMark(painter, QRectF(16, 16, 96, 96));
    return image;
}

QImage promotionButton()
{
    // No alpha channel and no fill of its own: the gradient below covers every pixel.
    QImage image(88, 31, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, 0, 31);
    fill.setColorAt(0, QColor(70, 120, 210));
    fill.setColorAt(1, QColor(25, 50, 120));
    painter.fillRect(image.rect(), fill);
    painter.setPen(QColor(10, 20, 60));
    // With a one-pixel pen, this rectangle traces the outermost pixels of the 88 x 31 image.
    painter.drawRect(0, 0, 87, 30);
    painter.fillRect(QRect(3, 3, 25, 25), Qt::white);
    // Antialiasing is on only while the mark is drawn; the 8 and 10 pixel text is drawn with it
    // off.
    painter.setRenderHint(QPainter::Antialiasing);
    drawMark(painter, QRectF(3, 3, 25, 25));
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(8);
    painter.setFont(small);
    painter.setPen(Qt::white);
    painter.drawText(QRect(31, 3, 55, 10), Qt::AlignCenter, QStringLiteral("made with"));
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPixelSize(10);
    big.setBold(true);
    painter.setFont(big);
    painter.setPen(QColor(255, 214, 80));
    painter.drawText(QRect(29, 13, 58, 15), Qt::AlignCenter, QStringLiteral("VarekTesk"));
    return image;
}

}  // namespace

int main(int argc, char* argv[])
{
    // QPainter's text drawing needs the application object to exist first.
    QGuiApplication app(argc, argv);
    // The output folder is the first argument, else the current folder.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // Both files are attempted even when the GIF fails; the exit code is 1 when either fails.
    const bool gif = writeGif(promotionButton(), folder.filePath(QStringLiteral("tesk.gif")));
    const bool png = icon().save(folder.filePath(QStringLiteral("tesk.png")));
    return gif && png ? 0 : 1;
}
