/*
 * Builds the settings dialog and moves values between its controls and a ProgramSettings record.
 * The constructor leaves every control disabled; FormActivate fills them from the record and
 * enables them, and event() runs it whenever m_prompts reports a reload event. Save first
 * validates the date and size scopes through settings::checkScopes, and only if they pass does it
 * copy the controls back into the record and accept. Cancel rejects without writing. File-type
 * rows are added through a prompt and settings::addTypeRow, which sees both lists, and dates
 * travel as packed DOS times.
 */
#include "ui/Setting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

#include "common/dos_time.h"
#include "settings/size_scope.h"

namespace tallowin::ui {
namespace {

// The order is the unit index stored as minScopeType and maxScopeType; FormActivate clamps a
// stored index into range.
const char* const kUnits[] = {"Byte", "KB", "MB", "GB"};

// The user's short date with a four-digit year (a two-digit year would be edited as
// 19xx) and the long time without the zone.
QString pickerFormat() {
  const QLocale locale = QLocale::system();
  QString date = locale.dateFormat(QLocale::ShortFormat);
  // For example, "M/d/yy" becomes "M/d/yyyy", while a format that already has "yyyy" is left
  // unchanged.
  if (!date.contains(QLatin1String("yyyy"))) date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  QString time = locale.timeFormat(QLocale::LongFormat);
  // Removes the zone letter, and simplified() then trims the space it leaves, so "h:mm:ss AP t"
  // becomes "h:mm:ss AP".
  time.remove(QLatin1Char('t'));
  return date + QLatin1Char(' ') + time.simplified();
}

QDateTime dateTimeOfDos(std::int32_t dos) {
  const DosFields f = unpackDosTime(dos);
  return QDateTime(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second));
}

// Inverse of dateTimeOfDos, read from the picker's current value.
std::int32_t dosOf(const QDateTimeEdit* picker) {
  const QDateTime t = picker->dateTime();
  return packDosTime({t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                      t.time().second()});
}

// Row texts in display order; used both for the duplicate checks of addTypeRow and for saving.
std::vector<std::string> rowsOf(const QListWidget* list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
  return rows;
}

void fillRows(QListWidget* list, const std::string& setting) {
  list->clear();
  for (const std::string& row : settings::typeRowsFromSetting(setting)) list->addItem(QString::fromStdString(row));
}

std::string textOf(const QLineEdit* edit) { return edit->text().toStdString(); }

// Inside a QDialog push buttons default to auto-default, so Enter would press them; turning it off
// keeps Enter in an edit from triggering Add, Delete, Save or Cancel.
QPushButton* plainButton(const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TSettingForm::TSettingForm(settings::ProgramSettings& settings, platform::Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_settings(settings),
      m_prompts(prompts, *this),
      m_checkBox1(new QCheckBox(QStringLiteral("Exclude system folder"), this)),
      m_checkBox2(new QCheckBox(QStringLiteral("Exclude hidden files"), this)),
      m_checkBox3(new QCheckBox(QStringLiteral("File Date Scope:"), this)),
      m_dateTimePicker1(new QDateTimeEdit(QDateTime::currentDateTime(), this)),
      m_dateTimePicker2(new QDateTimeEdit(QDateTime::currentDateTime(), this)),
      m_checkBox4(new QCheckBox(QStringLiteral("File Size Scope:"), this)),
      m_edit2(new QLineEdit(QStringLiteral("0"), this)),
      m_comboBox2(new QComboBox(this)),
      m_edit3(new QLineEdit(QStringLiteral("10"), this)),
      m_comboBox3(new QComboBox(this)),
      m_checkBox6(new QCheckBox(QStringLiteral("Exclude the following file types:"), this)),
      m_groupBox2(new QGroupBox(this)),
      m_cxButton1(plainButton("Add", m_groupBox2)),
      m_cxButton2(plainButton("Delete", m_groupBox2)),
      m_listView1(new QListWidget(m_groupBox2)),
      m_checkBox7(new QCheckBox(QStringLiteral("Only scan the following file types:"), this)),
      m_groupBox3(new QGroupBox(this)),
      m_cxButton3(plainButton("Add", m_groupBox3)),
      m_cxButton4(plainButton("Delete", m_groupBox3)),
      m_listView2(new QListWidget(m_groupBox3)),
      m_groupBox1(new QGroupBox(QStringLiteral("MP3 Tag"), this)),
      m_checkBox13(new QCheckBox(QStringLiteral("Title"), m_groupBox1)),
      m_checkBox14(new QCheckBox(QStringLiteral("Artist"), m_groupBox1)),
      m_checkBox15(new QCheckBox(QStringLiteral("Album"), m_groupBox1)),
      m_checkBox8(new QCheckBox(QStringLiteral("Show charts when scan is finished"), this)),
      m_button1(plainButton("Save", this)),
      m_lbSpeedButton1(plainButton("Cancel", this)) {
  setWindowTitle(QStringLiteral("Settings"));
  for (QDateTimeEdit* picker : {m_dateTimePicker1, m_dateTimePicker2}) {
    picker->setDisplayFormat(pickerFormat());
    // The dates a packed file time can hold.
    picker->setDateTimeRange(QDateTime(QDate(1980, 1, 1), QTime(0, 0)), QDateTime(QDate(2107, 12, 31), QTime(23, 59, 58)));
    picker->setCalendarPopup(true);
  }
  for (QLineEdit* edit : {m_edit2, m_edit3}) {
    // At most four characters, digits and dots only. The validator also accepts "" or "1.2.3", so
    // such texts reach Save, where checkScopes judges them.
    edit->setMaxLength(4);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), edit));
    // Wide enough for five zeros plus a margin, so the four allowed characters always fit.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
  }
  for (const char* unit : kUnits) {
    m_comboBox2->addItem(QString::fromLatin1(unit));
    m_comboBox3->addItem(QString::fromLatin1(unit));
  }
  // Index 3 is "GB", giving a default upper bound of "10" GB until the first load replaces it.
  m_comboBox3->setCurrentIndex(3);
  for (QListWidget* list : {m_listView1, m_listView2}) list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Enabled by the first load.
  for (QWidget* w : std::initializer_list<QWidget*>{m_checkBox1, m_checkBox2, m_checkBox3, m_checkBox4, m_checkBox6,
                                                    m_checkBox7, m_checkBox8, m_checkBox13, m_checkBox14, m_checkBox15,
                                                    m_groupBox2, m_groupBox3})
    w->setEnabled(false);
  // The pickers and size fields also start disabled; FormActivate enables each pair only when its
  // scope box is checked.
  enableDates(false);
  enableSizes(false);
  buildLayout();

  connect(m_cxButton1, &QPushButton::clicked, this, &TSettingForm::cxButton1Click);
  connect(m_cxButton2, &QPushButton::clicked, this, &TSettingForm::cxButton2Click);
  connect(m_cxButton3, &QPushButton::clicked, this, &TSettingForm::cxButton3Click);
  connect(m_cxButton4, &QPushButton::clicked, this, &TSettingForm::cxButton4Click);
  // clicked is emitted only by user action, not by setChecked, so FormActivate's own setChecked
  // calls do not reach these slots; it calls enableDates and enableSizes itself.
  connect(m_checkBox3, &QCheckBox::clicked, this, &TSettingForm::CheckBox3MouseUp);
  connect(m_checkBox4, &QCheckBox::clicked, this, &TSettingForm::CheckBox4MouseUp);
  // Choosing a min unit writes both edit texts and both unit indices straight into the record,
  // before any Save and without checks.
  connect(m_comboBox2, &QComboBox::activated, this, &TSettingForm::ComboBox2Select);
  connect(m_button1, &QPushButton::clicked, this, &TSettingForm::Button1Click);
  connect(m_lbSpeedButton1, &QPushButton::clicked, this, &TSettingForm::LbSpeedButton1Click);
}

void TSettingForm::buildLayout() {
  auto* typeBox2 = new QGridLayout(m_groupBox2);
  // Each list spans three rows beside its two buttons, leaving the third row as free space under
  // the buttons.
  typeBox2->addWidget(m_listView1, 0, 0, 3, 1);
  typeBox2->addWidget(m_cxButton1, 0, 1);
  typeBox2->addWidget(m_cxButton2, 1, 1);
  auto* typeBox3 = new QGridLayout(m_groupBox3);
  typeBox3->addWidget(m_listView2, 0, 0, 3, 1);
  typeBox3->addWidget(m_cxButton3, 0, 1);
  typeBox3->addWidget(m_cxButton4, 1, 1);
  for (QListWidget* list : {m_listView1, m_listView2}) list->setFixedSize(150, 110);

  auto* mp3 = new QHBoxLayout(m_groupBox1);
  mp3->addWidget(m_checkBox13);
  mp3->addWidget(m_checkBox14);
  mp3->addWidget(m_checkBox15);
  mp3->addStretch();

  auto* scopes = new QGridLayout;
  scopes->addWidget(m_checkBox3, 0, 0);
  scopes->addWidget(m_dateTimePicker1, 0, 1, 1, 2);
  scopes->addWidget(new QLabel(QStringLiteral("to"), this), 0, 3, Qt::AlignCenter);
  scopes->addWidget(m_dateTimePicker2, 0, 4, 1, 2);
  scopes->addWidget(m_checkBox4, 1, 0);
  scopes->addWidget(m_edit2, 1, 1);
  scopes->addWidget(m_comboBox2, 1, 2);
  scopes->addWidget(new QLabel(QStringLiteral("to"), this), 1, 3, Qt::AlignCenter);
  scopes->addWidget(m_edit3, 1, 4);
  scopes->addWidget(m_comboBox3, 1, 5);
  // The stretch column keeps the scope controls packed to the left.
  scopes->setColumnStretch(6, 1);

  auto* types = new QGridLayout;
  types->addWidget(m_checkBox6, 0, 0);
  types->addWidget(m_groupBox2, 1, 0);
  types->addWidget(m_checkBox7, 0, 1);
  types->addWidget(m_groupBox3, 1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_button1);
  buttons->addWidget(m_lbSpeedButton1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_checkBox1);
  layout->addWidget(m_checkBox2);
  layout->addLayout(scopes);
  layout->addLayout(types);
  layout->addWidget(m_groupBox1);
  layout->addWidget(m_checkBox8);
  layout->addLayout(buttons);
  // The dialog takes its size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TSettingForm::event(QEvent* event) {
  // Reloading replaces any unsaved edits in the controls with the values in the record.
  if (m_prompts.reloadOn(event->type())) FormActivate();
  return QDialog::event(event);
}

bool TSettingForm::excludeHiddenChecked() const {
  // Before the first load the box still holds its constructor default, so the record answers
  // instead.
  return m_loaded ? m_checkBox2->isChecked() : m_settings.DoNotSearchHiddenFiles;
}

// Numbers follow the member names; 5 and 9 to 12 have no box and yield nullptr.
QCheckBox* TSettingForm::checkBox(int number) const {
  switch (number) {
    case 1: return m_checkBox1;
    case 2: return m_checkBox2;
    case 3: return m_checkBox3;
    case 4: return m_checkBox4;
    case 6: return m_checkBox6;
    case 7: return m_checkBox7;
    case 8: return m_checkBox8;
    case 13: return m_checkBox13;
    case 14: return m_checkBox14;
    case 15: return m_checkBox15;
    default: return nullptr;
  }
}

void TSettingForm::enableDates(bool on) {
  m_dateTimePicker1->setEnabled(on);
  m_dateTimePicker2->setEnabled(on);
}

void TSettingForm::enableSizes(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{m_edit2, m_edit3, m_comboBox2, m_comboBox3}) w->setEnabled(on);
}

void TSettingForm::FormActivate() {
  const settings::ProgramSettings& s = m_settings;
  m_checkBox1->setChecked(s.DoNotSearchSys);
  m_checkBox2->setChecked(s.DoNotSearchHiddenFiles);
  // A zero date is not loaded: the picker keeps its current value, which on the first load is the
  // time of construction.
  if (s.Date1 != 0) m_dateTimePicker1->setDateTime(dateTimeOfDos(s.Date1));
  if (s.Date2 != 0) m_dateTimePicker2->setDateTime(dateTimeOfDos(s.Date2));
  m_checkBox3->setChecked(s.FileDateScope);
  enableDates(s.FileDateScope);
  m_checkBox4->setChecked(s.SizeScope);
  enableSizes(s.SizeScope);
  fillRows(m_listView1, s.excludeTypeStr);
  fillRows(m_listView2, s.includeTypeStr);
  m_edit2->setText(QString::fromStdString(s.minEditText));
  m_edit3->setText(QString::fromStdString(s.maxEditText));
  // A stored index of, say, 7 becomes kSizeUnitCount - 1.
  m_comboBox2->setCurrentIndex(std::clamp(s.minScopeType, 0, settings::kSizeUnitCount - 1));
  m_comboBox3->setCurrentIndex(std::clamp(s.maxScopeType, 0, settings::kSizeUnitCount - 1));
  m_checkBox6->setChecked(s.ExcludeType);
  m_checkBox7->setChecked(s.includeType);
  m_checkBox8->setChecked(s.showChart);
  for (QWidget* w : std::initializer_list<QWidget*>{m_checkBox1, m_checkBox2, m_checkBox3, m_checkBox4, m_checkBox6,
                                                    m_checkBox7, m_checkBox8, m_checkBox13, m_checkBox14, m_checkBox15,
                                                    m_groupBox2, m_groupBox3})
    w->setEnabled(true);
  m_checkBox13->setChecked(s.sameMp3Title);
  m_checkBox14->setChecked(s.sameMP3Artist);
  m_checkBox15->setChecked(s.sameMp3Album);
  // From now on excludeHiddenChecked reads the box instead of the record.
  m_loaded = true;
}

void TSettingForm::addType(QListWidget* list, QListWidget* other, settings::TypeListKind kind) {
  const auto typed = m_prompts.inputText({"Tallowin", std::string(settings::kTypeInputPrompt), ""});
  // An empty optional means the prompt was cancelled, and nothing changes.
  if (!typed) return;
  // addTypeRow gets the typed text and the rows of both lists; its result can carry a message to
  // show, a row to add, both or neither.
  const settings::TypeAdd add = settings::addTypeRow(*typed, kind, rowsOf(list), rowsOf(other));
  if (!add.message.empty()) m_prompts.message(add.message);
  if (!add.row.empty()) list->addItem(QString::fromStdString(add.row));
}

void TSettingForm::cxButton1Click() { addType(m_listView1, m_listView2, settings::TypeListKind::kExclude); }

void TSettingForm::cxButton3Click() { addType(m_listView2, m_listView1, settings::TypeListKind::kInclude); }

// Deleting a QListWidgetItem removes it from its list; with extended selection several rows can go
// at once.
void TSettingForm::cxButton2Click() { qDeleteAll(m_listView1->selectedItems()); }

void TSettingForm::cxButton4Click() { qDeleteAll(m_listView2->selectedItems()); }

void TSettingForm::CheckBox3MouseUp() { enableDates(m_checkBox3->isChecked()); }

void TSettingForm::CheckBox4MouseUp() { enableSizes(m_checkBox4->isChecked()); }

void TSettingForm::ComboBox2Select() {
  m_settings.minEditText = textOf(m_edit2);
  m_settings.maxEditText = textOf(m_edit3);
  m_settings.minScopeType = m_comboBox2->currentIndex();
  m_settings.maxScopeType = m_comboBox3->currentIndex();
}

void TSettingForm::Button1Click() {
  settings::ScopeInput in;
  in.dateScope = m_checkBox3->isChecked();
  in.date1 = dosOf(m_dateTimePicker1);
  in.date2 = dosOf(m_dateTimePicker2);
  in.sizeScope = m_checkBox4->isChecked();
  in.minText = textOf(m_edit2);
  in.minUnit = m_comboBox2->currentIndex();
  in.maxText = textOf(m_edit3);
  in.maxUnit = m_comboBox3->currentIndex();
  // checkScopes judges the raw texts and unit indices and returns either a message or the byte
  // bounds minSize and maxSize.
  const settings::ScopeCheck check = settings::checkScopes(in);
  // A refused Save changes nothing: the next scan keeps the bounds last saved.
  if (!check.ok()) {
    m_prompts.message(check.message);
    return;
  }
  settings::ProgramSettings& s = m_settings;
  s.minSize = check.minSize;
  s.maxSize = check.maxSize;
  s.DoNotSearchSys = m_checkBox1->isChecked();
  s.DoNotSearchHiddenFiles = m_checkBox2->isChecked();
  s.FileDateScope = in.dateScope;
  s.SizeScope = in.sizeScope;
  // This dialog has no control for zero-length files, and every successful Save clears that flag.
  s.doNotSearchZeroFile = false;
  s.excludeTypeStr = settings::typeSettingFromRows(rowsOf(m_listView1));
  s.includeTypeStr = settings::typeSettingFromRows(rowsOf(m_listView2));
  s.ExcludeType = m_checkBox6->isChecked();
  // The include-only filter is saved as on only when its list has rows; a checked box with an
  // empty list saves false.
  s.includeType = m_checkBox7->isChecked() && !s.includeTypeStr.empty();
  // Empty edits are refilled after checkScopes has passed, and the refilled texts "0" and "1024"
  // are the ones saved below, while minSize and maxSize keep the values the check computed.
  if (m_edit2->text().isEmpty()) m_edit2->setText(QStringLiteral("0"));
  if (m_edit3->text().isEmpty()) m_edit3->setText(QStringLiteral("1024"));
  s.Date1 = in.date1;
  s.Date2 = in.date2;
  s.minEditText = textOf(m_edit2);
  s.maxEditText = textOf(m_edit3);
  s.minScopeType = in.minUnit;
  s.maxScopeType = in.maxUnit;
  // Brings the size fields' enabled state back in line with the saved scope box.
  enableSizes(in.sizeScope);
  s.showChart = m_checkBox8->isChecked();
  s.sameMp3Title = m_checkBox13->isChecked();
  s.sameMP3Artist = m_checkBox14->isChecked();
  s.sameMp3Album = m_checkBox15->isChecked();
  accept();
}

void TSettingForm::LbSpeedButton1Click() { reject(); }

}  // namespace tallowin::ui
