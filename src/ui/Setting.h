#pragma once
// The settings dialog: the scan filters of the settings record. It reloads its
// controls from the record whenever it becomes active and writes them back on Save;
// the settings file itself is written at exit.

#include <QDialog>

#include <string>
#include <vector>

#include "platform/prompts.h"
#include "settings/program_settings.h"
#include "settings/type_list.h"
#include "ui/own_prompts.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tallowin::ui {

class TSettingForm final : public QDialog {
  Q_OBJECT
 public:
  TSettingForm(settings::ProgramSettings& settings, platform::Prompts& prompts, QWidget* parent = nullptr);

  // The "Exclude hidden files" box as it stands now: every scan start reads it. Until
  // the dialog is first loaded the box shows nothing yet, so the setting answers.
  [[nodiscard]] bool excludeHiddenChecked() const;

  // Controls, for the tests.
  QCheckBox* checkBox(int number) const;  // 1, 2, 3, 4, 6, 7, 8, 13, 14, 15
  QDateTimeEdit* datePicker(int number) const { return number == 1 ? m_dateTimePicker1 : m_dateTimePicker2; }
  QLineEdit* minEdit() const { return m_edit2; }
  QLineEdit* maxEdit() const { return m_edit3; }
  QComboBox* minUnit() const { return m_comboBox2; }
  QComboBox* maxUnit() const { return m_comboBox3; }
  QListWidget* excludeList() const { return m_listView1; }
  QListWidget* includeList() const { return m_listView2; }
  QPushButton* excludeAddButton() const { return m_cxButton1; }
  QPushButton* excludeDeleteButton() const { return m_cxButton2; }
  QPushButton* includeAddButton() const { return m_cxButton3; }
  QPushButton* includeDeleteButton() const { return m_cxButton4; }
  QPushButton* saveButton() const { return m_button1; }
  QPushButton* cancelButton() const { return m_lbSpeedButton1; }

 public slots:
  // Loads every control from the settings record.
  void FormActivate();
  void cxButton1Click();
  void cxButton2Click();
  void cxButton3Click();
  void cxButton4Click();
  void CheckBox3MouseUp();
  void CheckBox4MouseUp();
  void ComboBox2Select();
  void Button1Click();
  void LbSpeedButton1Click();

 protected:
  bool event(QEvent* event) override;

 private:
  void buildLayout();
  void addType(QListWidget* list, QListWidget* other, settings::TypeListKind kind);
  void enableDates(bool on);
  void enableSizes(bool on);

  settings::ProgramSettings& m_settings;
  OwnPrompts m_prompts;
  bool m_loaded = false;

  QCheckBox* m_checkBox1;
  QCheckBox* m_checkBox2;
  QCheckBox* m_checkBox3;
  QDateTimeEdit* m_dateTimePicker1;
  QDateTimeEdit* m_dateTimePicker2;
  QCheckBox* m_checkBox4;
  QLineEdit* m_edit2;
  QComboBox* m_comboBox2;
  QLineEdit* m_edit3;
  QComboBox* m_comboBox3;
  QCheckBox* m_checkBox6;
  QGroupBox* m_groupBox2;
  QPushButton* m_cxButton1;
  QPushButton* m_cxButton2;
  QListWidget* m_listView1;
  QCheckBox* m_checkBox7;
  QGroupBox* m_groupBox3;
  QPushButton* m_cxButton3;
  QPushButton* m_cxButton4;
  QListWidget* m_listView2;
  QGroupBox* m_groupBox1;
  QCheckBox* m_checkBox13;
  QCheckBox* m_checkBox14;
  QCheckBox* m_checkBox15;
  QCheckBox* m_checkBox8;
  QPushButton* m_button1;
  QPushButton* m_lbSpeedButton1;
};

}  // namespace tallowin::ui
