/*
 * Builds the fixed-size about box: an icon, the program name with its version in a larger bold
 * font, a link showing the web-site name, and an OK button that accepts the dialog.
 */
#include "ui/About.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/icons.h"
#include "ui/main.h"
#include "update/web_site.h"

namespace tallowin::ui {

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Tallowin"));
  auto* picture = new QLabel(this);
  picture->setPixmap(icon(Picture::kFindDuplicate).pixmap(64, 64));
  auto* label1 = new QLabel(QStringLiteral("Tallowin ") + QString::fromLatin1(kVersionText), this);
  QFont big = label1->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  label1->setFont(big);
  // The href is only a token, so clicking the link emits homePageRequested and the label opens
  // nothing itself. The site text is HTML-escaped before it goes into the markup.
  auto* label3 = new QLabel(QStringLiteral("<a href=\"home\" style=\"color:#0000ff\">") +
                                QString::fromLatin1(update::kWebSite).toHtmlEscaped() + QStringLiteral("</a>"),
                            this);
  label3->setCursor(Qt::PointingHandCursor);
  connect(label3, &QLabel::linkActivated, this, &TAboutForm::homePageRequested);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* text = new QVBoxLayout;
  text->addWidget(label1);
  text->addWidget(label3);
  text->addStretch();
  auto* row = new QHBoxLayout;
  row->addWidget(picture, 0, Qt::AlignTop);
  row->addLayout(text, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(ok, 0, Qt::AlignRight);
  // The box is fixed at 360 by 160 pixels, so the labels must fit inside it.
  setFixedSize(360, 160);
}

}  // namespace tallowin::ui
