/*
 * Two lists for the regulation mode and the variator's command signal, plus a return check box and
 * a power field, all tied to the configuration record. loadConfig runs at creation and at each
 * show; it selects the stored codes and treats out-of-range codes as 0. A list change passes the
 * item's data code to onChangeRegulType or onChangeVariaType, which enable the dependent controls
 * and select the item again. Nothing is stored while the page shows: hideEvent writes the four
 * fields back.
 */
#include "hpfConfig_Variateur.h"

#include "hpfPageSupport.h"
#include "storedListItem.h"
#include "ui_hpfConfig_Variateur.h"

namespace {
// A regulation mode or command signal code the module has no meaning for (a damaged file)
// stands for the first item, "no variator" or "volts": the page never sends it on.
int knownRegulMode(unsigned code) { return code <= 2 ? int(code) : 0; }
// Example: a stored mode 7 shows as code 0, and the hide then stores the selected item's code, 0.
int knownSignal(unsigned code) { return code <= 1 ? int(code) : 0; }
}  // namespace

hpfConfig_Variateur::hpfConfig_Variateur(QWidget* parent, hp_global_config_t* config)
    : cConfigurationWidget(parent), ui(new Ui::hpfConfig_Variateur), hpfConfig(config) {
  ui->setupUi(this);
  // Each item's data is the code it stands for.
  ui->comboBox_RegulType->addItem(tr("Pas de variateur de vitesse"), 0);
  ui->comboBox_RegulType->addItem(tr("Variation de vitesse sur le premier etage de condensation"), 1);
  ui->comboBox_RegulType->addItem(tr("Variation de vitesse sur tous les etages de ventilation"), 2);
  ui->comboBox_VariaType->addItem(tr("en Volts"), 0);
  ui->comboBox_VariaType->addItem(tr("en mA"), 1);
  // Both start disabled. onChangeRegulType enables the signal list for modes 1 and 2, and
  // onChangeVariaType enables the box for signal 1.
  ui->comboBox_VariaType->setEnabled(false);
  ui->cb_varia_vitesse_retour->setEnabled(false);
  loadConfig();
  connect(ui->cb_varia_vitesse_retour, SIGNAL(toggled(bool)), this, SLOT(changeVariaReturn(bool)));
  connect(ui->comboBox_RegulType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          [this](int item) { onChangeRegulType(ui->comboBox_RegulType->itemData(item).toInt()); });
  connect(ui->comboBox_VariaType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          [this](int item) { onChangeVariaType(ui->comboBox_VariaType->itemData(item).toInt()); });
}

hpfConfig_Variateur::~hpfConfig_Variateur() { delete ui; }

// Every code the module knows is an item; one it does not know shows, and goes back on the
// hide, as the first item.
void hpfConfig_Variateur::loadConfig() {
  onChangeRegulType(knownRegulMode(hpfConfig->regulMode));
  onChangeVariaType(knownSignal(hpfConfig->variateur));
}

void hpfConfig_Variateur::changeRegulMode(bool state) { ui->comboBox_VariaType->setEnabled(state); }

void hpfConfig_Variateur::changeVariaReturn(bool state) {
  ui->label_puissance->setEnabled(state);
  ui->le_puissance_watts->setEnabled(state);
  ui->label_watt->setEnabled(state);
  // The field is refilled from the record at every call, so typed watts are lost if the signal or
  // the box changes before the hide.
  ui->le_puissance_watts->setText(hpfNumberText(hpfConfig->pMaxVaria));
}

void hpfConfig_Variateur::onChangeVariaType(int typeVaria) {
  ui->cb_varia_vitesse_retour->setChecked(hpfConfig->rInfoVariateur != 0);
  // With mA (1) the power field is enabled whether or not the box is checked. With volts (0) the
  // field and the box are disabled, and the box keeps the check copied from the record.
  changeVariaReturn(typeVaria == 1);
  ui->cb_varia_vitesse_retour->setEnabled(typeVaria == 1);
  ui->comboBox_VariaType->setCurrentIndex(ui->comboBox_VariaType->findData(typeVaria));
}

void hpfConfig_Variateur::onChangeRegulType(int typeRegul) {
  if (typeRegul == 0) {
    changeRegulMode(false);
    ui->plainTextEdit->setEnabled(false);
  } else if (typeRegul == 1 || typeRegul == 2) {
    changeRegulMode(true);
    // The stored signal is applied again, not the selected one, so changing modes drops a signal
    // choice that has not been stored.
    onChangeVariaType(knownSignal(hpfConfig->variateur));
    ui->plainTextEdit->setEnabled(true);
  }
  ui->comboBox_RegulType->setCurrentIndex(ui->comboBox_RegulType->findData(typeRegul));
}

void hpfConfig_Variateur::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  loadConfig();
}

void hpfConfig_Variateur::hideEvent(QHideEvent* e) {
  cConfigurationWidget::hideEvent(e);
  hpfConfig->regulMode =
      static_cast<uint8_t>(pickedItem(ui->comboBox_RegulType, hpfConfig->regulMode).toUInt());
  hpfConfig->variateur =
      static_cast<uint8_t>(pickedItem(ui->comboBox_VariaType, hpfConfig->variateur).toUInt());
  hpfConfig->rInfoVariateur = ui->cb_varia_vitesse_retour->isChecked() ? 1 : 0;
  hpfConfig->pMaxVaria = hpfTypedFloat(ui->le_puissance_watts->text(), hpfConfig->pMaxVaria);
}

void hpfConfig_Variateur::changeEvent(QEvent* e) {
  cConfigurationWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
