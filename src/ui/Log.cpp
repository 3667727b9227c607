/*
 * Runs the application-log dialog: a list of log dates on the left, the actions of the chosen day
 * above, and the lines of the chosen action below. Activation starts a short timer that rereads
 * the dates, loads the last one and selects its last action. m_quiet is set while the code itself
 * changes the date list, so currentRowChanged loads no day then. Right clicks on the dates choose
 * a row without loading it and open a menu that deletes that day. The checkbox turns logging of
 * resolutions on or off in both the settings and the log.
 */
#include "ui/Log.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "actionlog/day_view.h"
#include "actionlog/log_days.h"

namespace tallowin::ui {

// The details list: the lines of one entry, painted on demand.
class LogDetailModel final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // Resets the whole model, so the view drops its selection.
  void setLines(std::vector<std::string> lines) {
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
  }

  // A flat list: items have no children.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_lines.size()); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= int(m_lines.size())) return {};
    const std::string& line = m_lines[std::size_t(index.row())];
    if (role == Qt::DisplayRole) return QString::fromStdString(line);
    // Each line's colour comes from actionlog::detailRowColour. For white nothing is returned, so
    // the view's own white base shows.
    if (role == Qt::BackgroundRole) {
      const actionlog::DetailColour colour = actionlog::detailRowColour(line);
      if (colour == actionlog::DetailColour::kWhite) return {};
      const actionlog::Rgb rgb = actionlog::rgbOf(colour);
      return QColor(rgb.red, rgb.green, rgb.blue);
    }
    return {};
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) return QStringLiteral("Details");
    return {};
  }

 private:
  std::vector<std::string> m_lines;
};

TlogForm::TlogForm(actionlog::ActionLog& log, platform::FileSystem& fs, platform::Prompts& prompts,
                   settings::ProgramSettings& settings, std::string logFolder, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      m_log(log),
      m_fs(fs),
      m_prompts(prompts, *this),
      m_settings(settings),
      m_folder(std::move(logFolder)),
      m_label1(new QLabel(QStringLiteral("Date:"), this)),
      m_listBox1(new QListWidget(this)),
      m_label3(new QLabel(QStringLiteral("Actions:"), this)),
      m_listView1(new QTreeWidget(this)),
      m_listView2(new QTreeView(this)),
      m_details(new LogDetailModel(this)),
      m_cxButton2(new QPushButton(QStringLiteral("Delete All Log"), this)),
      m_checkBox11(new QCheckBox(QStringLiteral("Log Resolutions(Delete,Rename,Move)"), this)),
      m_lbSpeedButton1(new QPushButton(QStringLiteral("Close"), this)),
      m_popupMenu1(new QMenu(this)),
      m_timer1(new QTimer(this)) {
  setWindowTitle(QStringLiteral("Application Log"));
  for (QLabel* label : {m_label1, m_label3}) {
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
  }
  m_listBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Right clicks on the dates are handled in eventFilter.
  m_listBox1->viewport()->installEventFilter(this);

  m_listView1->setHeaderLabels({QStringLiteral("Time"), QStringLiteral("Action")});
  m_listView1->setRootIsDecorated(false);
  m_listView1->setUniformRowHeights(true);
  m_listView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_listView1->setSelectionMode(QAbstractItemView::SingleSelection);
  m_listView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_listView1->header()->setStretchLastSection(false);
  m_listView1->setColumnWidth(0, 70);
  m_listView1->setColumnWidth(1, 1300);

  m_listView2->setModel(m_details);
  m_listView2->setRootIsDecorated(false);
  m_listView2->setUniformRowHeights(true);
  m_listView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_listView2->header()->setStretchLastSection(false);
  m_listView2->setColumnWidth(0, 1500);
  QPalette white = m_listView2->palette();
  white.setColor(QPalette::Base, Qt::white);
  white.setColor(QPalette::Text, Qt::black);
  m_listView2->setPalette(white);

  m_cxButton2->setAutoDefault(false);
  m_lbSpeedButton1->setAutoDefault(false);
  m_popupMenu1->addAction(QStringLiteral("Delete"), this, &TlogForm::Delete1Click);
  // A 10 ms timer that Timer1Timer stops on its first tick, so several activations in quick
  // succession reread the list once.
  m_timer1->setInterval(10);
  buildLayout();
  resize(634, 463);
  setMinimumSize(625, 450);

  connect(m_timer1, &QTimer::timeout, this, &TlogForm::Timer1Timer);
  // Changes made by the code run with m_quiet set and load nothing.
  connect(m_listBox1, &QListWidget::currentRowChanged, this, [this] {
    if (!m_quiet) ListBox1Click();
  });
  // A click on the item already current (a right click chose it without loading it).
  connect(m_listBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // m_loadedDate holds the date last loaded, so clicking that same date again does not reread
    // it.
    if (item->text().toStdString() != m_loadedDate) ListBox1Click();
  });
  // A press shows the entry even when its row is current already (the view makes its
  // first row current when it takes the focus); the arrow keys change the current row.
  connect(m_listView1, &QTreeWidget::itemPressed, this,
          [this](QTreeWidgetItem* item) { showDetails(m_listView1->indexOfTopLevelItem(item)); });
  connect(m_listView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { showDetails(item ? m_listView1->indexOfTopLevelItem(item) : -1); });
  connect(m_cxButton2, &QPushButton::clicked, this, &TlogForm::cxButton2Click);
  connect(m_checkBox11, &QCheckBox::clicked, this, &TlogForm::CheckBox11MouseUp);
  connect(m_lbSpeedButton1, &QPushButton::clicked, this, &TlogForm::LbSpeedButton1Click);
}

void TlogForm::buildLayout() {
  auto* lists = new QGridLayout;
  lists->addWidget(m_label1, 0, 0);
  lists->addWidget(m_listBox1, 1, 0, 2, 1);
  lists->addWidget(m_cxButton2, 3, 0);
  lists->addWidget(m_label3, 0, 1);
  lists->addWidget(m_listView1, 1, 1);
  lists->addWidget(m_listView2, 2, 1, 2, 1);
  lists->setColumnStretch(1, 1);
  // The actions list keeps its height; the details list takes what the window gains.
  lists->setRowStretch(2, 1);
  m_listView1->setFixedHeight(170);
  m_listBox1->setFixedWidth(130);
  m_cxButton2->setFixedWidth(130);

  auto* bottom = new QGridLayout;
  bottom->addWidget(m_checkBox11, 0, 0, Qt::AlignLeft);
  bottom->addWidget(m_lbSpeedButton1, 0, 1);
  bottom->setColumnStretch(0, 1);
  bottom->setColumnStretch(2, 1);
  m_lbSpeedButton1->setMinimumWidth(90);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(bottom);
}

bool TlogForm::event(QEvent* event) {
  // When m_prompts reports that this event type calls for it, the checkbox is refreshed and a
  // reread is scheduled.
  if (m_prompts.reloadOn(event->type())) FormActivate();
  return QDialog::event(event);
}

bool TlogForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_listBox1->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
       event->type() == QEvent::MouseButtonDblClick)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Left and other buttons keep their normal handling.
    if (mouse->button() != Qt::RightButton) return QDialog::eventFilter(watched, event);
    // Right-button press and double click are swallowed, so they cannot change the current row the
    // normal way. Only the release acts: it chooses the row quietly and opens the menu there. A
    // click on empty space chooses no row.
    if (event->type() == QEvent::MouseButtonRelease) {
      QListWidgetItem* item = m_listBox1->itemAt(mouse->position().toPoint());
      chooseDateQuietly(item ? m_listBox1->row(item) : -1);
      m_popupMenu1->popup(mouse->globalPosition().toPoint());
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TlogForm::chooseDateQuietly(int row) {
  m_quiet = true;
  m_listBox1->setCurrentRow(row);
  // With no row, the selection is cleared too, so Delete1Click finds nothing selected and does
  // nothing.
  if (row < 0) m_listBox1->clearSelection();
  m_quiet = false;
}

std::vector<std::string> TlogForm::listedDates() const {
  std::vector<std::string> dates;
  for (int i = 0; i < m_listBox1->count(); ++i) dates.push_back(m_listBox1->item(i)->text().toStdString());
  return dates;
}

// True while a reread is scheduled but has not yet run.
bool TlogForm::reloadPending() const { return m_timer1->isActive(); }

void TlogForm::FormActivate() {
  m_checkBox11->setChecked(m_log.logFileResolve());
  m_timer1->start();
}

void TlogForm::Timer1Timer() {
  // The timer is stopped first, so it acts as a one-shot.
  m_timer1->stop();
  // Filling the list quietly keeps each added row from loading its day.
  m_quiet = true;
  m_listBox1->clear();
  for (const std::string& date : actionlog::listLogDates(m_fs, m_folder))
    m_listBox1->addItem(QString::fromStdString(date));
  m_quiet = false;
  // With no dates, the panes are emptied rather than left showing a deleted day.
  if (m_listBox1->count() == 0) {
    clearDay();
    return;
  }
  // The last listed date is chosen and loaded.
  chooseDateQuietly(m_listBox1->count() - 1);
  loadDay();
  if (m_listView1->topLevelItemCount() == 0) return;
  // The focus comes first because taking it may make the first row current; the next line then
  // moves to the last action, whose details show through currentItemChanged.
  m_listView1->setFocus();
  QTreeWidgetItem* last = m_listView1->topLevelItem(m_listView1->topLevelItemCount() - 1);
  m_listView1->setCurrentItem(last);
  m_listView1->scrollToItem(last);
}

void TlogForm::ListBox1Click() { loadDay(); }

// On a read error the message is shown, and the previous day's lines and m_shownDay stay as they
// were.
void TlogForm::loadDay() {
  const QListWidgetItem* chosen = m_listBox1->currentItem();
  if (!chosen) return;
  const std::string date = chosen->text().toStdString();
  m_loadedDate = date;
  actionlog::LogDay day = actionlog::readLogDay(m_fs, m_folder, date);
  if (!day.ok()) {
    m_prompts.message(day.error, platform::Icon::kError);
    return;
  }
  m_dayLines = std::move(day.lines);
  m_shownDay = date;
  fillActions();
}

void TlogForm::fillActions() {
  m_listView1->clear();
  // The details pane stays empty until a row is chosen.
  m_details->setLines({});
  QList<QTreeWidgetItem*> rows;
  for (const actionlog::ActionRow& row : actionlog::buildActions(m_dayLines))
    rows.append(new QTreeWidgetItem({QString::fromStdString(row.time), QString::fromStdString(row.action)}));
  m_listView1->addTopLevelItems(rows);
}

void TlogForm::showDetails(int row) {
  // The chosen row's own entry: two entries written in the same second share a time
  // text, and each must still show its own lines.
  m_details->setLines(row < 0 ? std::vector<std::string>{} : actionlog::entryDetailsAt(m_dayLines, std::size_t(row)));
}

void TlogForm::clearDay() {
  // Empties the day's lines and both panes, but leaves the date list alone.
  m_dayLines.clear();
  m_shownDay.clear();
  m_listView1->clear();
  m_details->setLines({});
}

void TlogForm::Delete1Click() {
  const QListWidgetItem* chosen = m_listBox1->currentItem();
  // Only a selected current date is deleted; a right click on empty space leaves none selected.
  if (!chosen || !chosen->isSelected()) return;
  const std::string date = chosen->text().toStdString();
  // When deleteLogDay returns false, the list is left as it was.
  if (!actionlog::deleteLogDay(m_fs, m_prompts, m_folder, date)) return;
  // Removing the row quietly keeps the next row from loading; the panes are emptied only if the
  // deleted date was the one shown.
  m_quiet = true;
  delete m_listBox1->takeItem(m_listBox1->row(chosen));
  m_listBox1->clearSelection();
  m_quiet = false;
  if (date == m_shownDay) clearDay();
}

void TlogForm::cxButton2Click() {
  // Passes every date in the list; when the call returns false, nothing on screen changes.
  if (!actionlog::deleteAllLogDays(m_fs, m_prompts, m_folder, listedDates())) return;
  m_quiet = true;
  m_listBox1->clear();
  m_quiet = false;
  clearDay();
}

void TlogForm::CheckBox11MouseUp(bool checked) {
  // The choice goes to both the program settings and the log itself.
  m_settings.logFileResolve = checked;
  m_log.setLogFileResolve(checked);
}

void TlogForm::LbSpeedButton1Click() { close(); }

}  // namespace tallowin::ui
