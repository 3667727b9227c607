/*
 * Supplies the program's icons, most of them painted at run time. drawn() renders a drawing
 * function onto a transparent pixmap, scaled so that every drawing can use a fixed 32-by-32 unit
 * grid. themed() returns a named icon from the current theme and otherwise a drawn fallback.
 * icon() maps each Picture to a drawing and a pixel size: 32 for toolbar pictures and 16 for
 * button and row glyphs. stateIcon() maps a row state number to its glyph.
 */
#include "ui/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tallowin::ui {
namespace {

// Draws on a transparent square of `size` pixels, in a 32-unit coordinate space.
template <typename Draw>
QIcon drawn(Draw draw, int size = 32) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Scaling maps the 32-unit grid onto the pixmap. At size 16 the factor is 0.5, so a line from 7
  // to 25 lands at 3.5 to 12.5 px.
  p.scale(size / 32.0, size / 32.0);
  draw(p);
  return QIcon(pixmap);
}

QIcon themed(const char* name, QIcon fallback) {
  QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
  // A null result means the current theme has no icon of that name.
  return icon.isNull() ? fallback : icon;
}

void magnifier(QPainter& p) {
  p.setPen(QPen(QColor(40, 90, 160), 3.5));
  p.setBrush(QColor(200, 225, 250));
  p.drawEllipse(QRectF(4, 4, 17, 17));
  p.setPen(QPen(QColor(90, 60, 30), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(19, 19), QPointF(28, 28));
}

void gear(QPainter& p) {
  // Moving the origin to the centre makes each rotation turn the next tooth around the middle of
  // the gear.
  p.translate(16, 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 120, 135));
  // Eight teeth 45 degrees apart make a full 360 degree turn.
  for (int i = 0; i < 8; ++i) {
    p.drawRoundedRect(QRectF(-3, -15, 6, 8), 1, 1);
    p.rotate(45);
  }
  p.drawEllipse(QPointF(0, 0), 10, 10);
  p.setBrush(QColor(235, 238, 242));
  p.drawEllipse(QPointF(0, 0), 4.5, 4.5);
}

void page(QPainter& p) {
  p.setPen(QPen(QColor(90, 90, 90), 1.5));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6, 3, 20, 26));
  p.setPen(QPen(QColor(60, 110, 180), 2));
  for (int y = 9; y <= 24; y += 5) p.drawLine(QPointF(10, y), QPointF(22, y));
}

void pie(QPainter& p) {
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(QColor(70, 130, 200));
  // Qt pie angles are in sixteenths of a degree, counted counter-clockwise from three o'clock.
  // This slice runs from 90 to 290 degrees and the next from 290 to 390. The third, from 30 to 90,
  // closes the circle; its rectangle is shifted 2 units right and up, so that slice stands out.
  p.drawPie(QRectF(3, 3, 26, 26), 90 * 16, 200 * 16);
  p.setBrush(QColor(240, 170, 50));
  p.drawPie(QRectF(3, 3, 26, 26), 290 * 16, 100 * 16);
  p.setBrush(QColor(110, 180, 90));
  p.drawPie(QRectF(5, 1, 26, 26), 30 * 16, 60 * 16);
}

void wrench(QPainter& p) {
  p.translate(16, 16);
  // The 45 degree turn lays the handle along the diagonal.
  p.rotate(45);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 125, 135));
  p.drawRoundedRect(QRectF(-3, -4, 6, 18), 2, 2);
  QPainterPath head;
  head.addEllipse(QPointF(0, -8), 7.5, 7.5);
  QPainterPath notch;
  notch.addRect(QRectF(-2.5, -17, 5, 9));
  // Cutting the rectangle out of the circle leaves the open jaw of the wrench head.
  p.drawPath(head.subtracted(notch));
}

void question(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 120, 200));
  p.drawEllipse(QRectF(2, 2, 28, 28));
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setPixelSize(22);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
}

void exitDoor(QPainter& p) {
  p.setPen(QPen(QColor(110, 80, 50), 2));
  p.setBrush(QColor(190, 150, 100));
  p.drawRect(QRectF(4, 3, 15, 26));
  p.setPen(QPen(QColor(200, 40, 40), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The shaft and the two head strokes all meet at (29, 16), forming an arrow that points out of
  // the door.
  p.drawLine(QPointF(14, 16), QPointF(29, 16));
  p.drawLine(QPointF(23, 10), QPointF(29, 16));
  p.drawLine(QPointF(23, 22), QPointF(29, 16));
}

void box(QPainter& p, bool ticked) {
  p.setPen(QPen(QColor(80, 80, 80), 2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5, 5, 22, 22));
  // An unticked box is only the empty square.
  if (!ticked) return;
  p.setPen(QPen(QColor(20, 130, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(9, 16), QPointF(14, 22), QPointF(24, 9)}));
}

void pencil(QPainter& p) {
  // The pencil is drawn over the page picture, rotated about (18, 18).
  page(p);
  p.translate(18, 18);
  p.rotate(45);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 160, 30));
  p.drawRect(QRectF(-3, -14, 6, 20));
  p.setBrush(QColor(60, 60, 60));
  p.drawPolygon(QPolygonF({QPointF(-3, 6), QPointF(3, 6), QPointF(0, 12)}));
}

void cross(QPainter& p) {
  p.setPen(QPen(QColor(210, 30, 30), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 7), QPointF(25, 25));
  p.drawLine(QPointF(25, 7), QPointF(7, 25));
}

void folder(QPainter& p, bool open) {
  p.setPen(QPen(QColor(170, 120, 20), 1.5));
  p.setBrush(QColor(250, 200, 80));
  p.drawRect(QRectF(3, 8, 26, 19));
  p.drawRect(QRectF(3, 5, 11, 4));
  if (open) {
    p.setBrush(QColor(255, 225, 130));
    p.drawPolygon(QPolygonF({QPointF(7, 13), QPointF(31, 13), QPointF(27, 27), QPointF(3, 27)}));
  }
}

void bin(QPainter& p) {
  p.setPen(QPen(QColor(70, 90, 110), 1.5));
  p.setBrush(QColor(170, 200, 220));
  p.drawRect(QRectF(8, 9, 16, 19));
  p.drawRect(QRectF(6, 6, 20, 3));
  p.setPen(QPen(QColor(60, 150, 70), 2.5));
  p.drawArc(QRectF(11, 13, 10, 10), 30 * 16, 300 * 16);
}

}  // namespace

// An empty theme name, or the bare "hicolor" fallback theme, is replaced by Adwaita.
void useIconTheme() {
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
    QIcon::setThemeName(QStringLiteral("Adwaita"));
}

QIcon icon(Picture picture) {
  switch (picture) {
    case Picture::kFindDuplicate: return drawn(magnifier);
    case Picture::kSetting: return drawn(gear);
    case Picture::kLog: return drawn(page);
    case Picture::kCharts: return drawn(pie);
    case Picture::kTools: return drawn(wrench);
    case Picture::kHelp: return drawn(question);
    case Picture::kExit: return drawn(exitDoor);
    // kBatchSelect and kChecked use the same ticked-box drawing.
    case Picture::kBatchSelect: return drawn([](QPainter& p) { box(p, true); }, 16);
    case Picture::kBatchResolve: return drawn(cross, 16);
    case Picture::kUnchecked: return drawn([](QPainter& p) { box(p, false); }, 16);
    case Picture::kChecked: return drawn([](QPainter& p) { box(p, true); }, 16);
    // The fallback is drawn even when the theme supplies the icon.
    case Picture::kRecycled: return themed("user-trash", drawn(bin, 16));
    case Picture::kRenamed: return drawn(pencil, 16);
    case Picture::kMoved: return themed("folder-open", drawn([](QPainter& p) { folder(p, true); }, 16));
    case Picture::kFolderClosed: return themed("folder", drawn([](QPainter& p) { folder(p, false); }, 16));
    case Picture::kDeleted: return drawn(cross, 16);
  }
  // Reached only for a value outside the enumerators.
  return {};
}

// Numbers 0..6 follow the Picture order from kUnchecked to kDeleted; any other number gives a null
// icon.
QIcon stateIcon(int image) {
  switch (image) {
    case 0: return icon(Picture::kUnchecked);
    case 1: return icon(Picture::kChecked);
    case 2: return icon(Picture::kRecycled);
    case 3: return icon(Picture::kRenamed);
    case 4: return icon(Picture::kMoved);
    case 5: return icon(Picture::kFolderClosed);
    case 6: return icon(Picture::kDeleted);
    default: return {};
  }
}

}  // namespace tallowin::ui
