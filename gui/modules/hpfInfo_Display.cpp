#include "hpfInfo_Display.h"

#include <QCursor>
#include <QLayout>
#include <QPixmap>

#include <cmath>
#include <cstring>

#include "hpfPageSupport.h"
#include "knownValues.h"
#include "led_Rect.h"
#include "ui_hpfInfo_Display.h"

namespace {
constexpr int kLedNameSize = 12;
constexpr int kReserveLed = 3;   // never shown
constexpr int kFloatingLed = 4;  // floating head pressure (on) or emergency mode (off)
constexpr int kStagesPerCard = 4;
// The fault mark of a reading shown in a white box of the page's picture: red on the box,
// with no backdrop of its own, which would cover the frame of a box the label fills.
const QString kMarkOnBox = QStringLiteral("QLabel { color:#d40000;}");

// A lamp of the page: its name in the given size, off, never focused, in `column`. The
// lamp's own margins are narrowed so that the longest name fits the panel.
led_Rect* addLamp(QWidget* page, QLayout* column, const QString& name) {
  auto* led = new led_Rect(page);
  led->setLedNameTextSize(kLedNameSize);
  led->setLedName(name);
  led->setFocusPolicy(Qt::NoFocus);
  if (led->layout()) led->layout()->setContentsMargins(2, 2, 2, 2);
  column->addWidget(led);
  return led;
}

QString oneDecimal(float value) { return QString::number(double(value), 'f', 1); }
}  // namespace

hpfInfo_Display::hpfInfo_Display(QWidget* parent)
    : QWidget(parent), ui(new Ui::hpfInfo_Display) {
  ui->setupUi(this);
  QPixmap picture(QStringLiteral("gui_images/") + QStringLiteral("hpf_infos.png"));
  if (!picture.isNull()) ui->label_image->setPixmap(picture);
  std::memset(&hpfConfig, 0, sizeof hpfConfig);
  std::memset(&hpfDatas, 0, sizeof hpfDatas);
  std::memset(&toHpfDatas, 0, sizeof toHpfDatas);
  setCursor(QCursor(Qt::BlankCursor));
  pageShown = false;

  for (int i = 0; i < 6; ++i) {
    compLeds.append(addLamp(this, ui->verticalLayout_Comp, tr("Comp_%1").arg(i + 1)));
    compLeds[i]->setLedState(false);
  }
  const QString stateNames[6] = {tr("M/A"), tr("DELEST"), tr("NUIT"), tr("RESERVE"),
                                 tr("HP Flottante"), tr("Compresseur(s) ORV")};
  for (int i = 0; i < 6; ++i) {
    led_Rect* led = addLamp(this, ui->verticalLayout_Other, stateNames[i]);
    stateLeds.append(led);
    if (i == kReserveLed) led->setVisible(false);
    if (i == kFloatingLed) led->setLedColors(Qt::green, Qt::red);
    led->setLedState(false);
  }
  ui->exitButton->raise();
  connect(ui->exitButton, SIGNAL(clicked()), this, SLOT(on_exitButton_clicked()),
          Qt::UniqueConnection);
}

hpfInfo_Display::~hpfInfo_Display() { delete ui; }

void hpfInfo_Display::OnSet_HPF_Config(hp_global_config_t& cfg, int _relayBlocNumber,
                                       float _hpfFirmwareVer) {
  hpfConfig = cfg;
  relayBlocNumber = _relayBlocNumber;
  hpfFirmwareVer = _hpfFirmwareVer;
}

void hpfInfo_Display::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  pageShown = true;
  bool variator = hpfConfig.regulMode != 0;
  ui->label_PasVariaVal->setVisible(variator);
  ui->label_PasVariaUnit->setVisible(variator);
  if (variator)
    ui->label_PasVariaUnit->setText(hpfConfig.variateur == 0 ? QStringLiteral("V")
                                                             : QStringLiteral("mA"));
  ui->label_hpfFirmware->setText(tr("HPF v%1").arg(hpfNumberText(hpfFirmwareVer)));
  on_update_HPFconfig();
}

void hpfInfo_Display::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  pageShown = false;
}

void hpfInfo_Display::on_update_HPFconfig() {
  ui->label_DiffUp->setText(hpfNumberText(hpfConfig.difUp));
  ui->label_DiffDown->setText(hpfNumberText(hpfConfig.difDown));
  ui->label_TCmini->setText(hpfNumberText(hpfConfig.TCmini));
}

void hpfInfo_Display::nameFloatingLed() {
  stateLeds[kFloatingLed]->setLedName(hpfDatas.hpFlottante == 0 ? tr("Mode Secours")
                                                                 : tr("HP Flottante"));
}

void hpfInfo_Display::UpdateMesureValues(const struct_mesure& record, bool hpfAnswering,
                                         hp_toORV_data_t& hpfData, orv_toHP_datas_t& toHpfData) {
  QString problems;
  hpfDatas = hpfData;
  toHpfDatas = toHpfData;
  const known::Record values(record);
  // A sensor is named at fault only when its module said so in a reply at one of its last
  // polls: a card gone from the bus blames no sensor, its values show the fault mark.
  auto showSensor = [&](QLabel* label, int k, const QString& text, const char* name) {
    const bool isKnown = values.reading(k);
    if (!isKnown && values.judgedByItsModule(k)) problems += QLatin1String(name);
    known::show(label, isKnown, text, kMarkOnBox);
  };
  // (the record is packed: its readings are read one by one)
  auto reading = [&record](int k) { return record.modules.value[k]; };
  showSensor(ui->label_tempExt, modval::TempEXT, oneDecimal(reading(modval::TempEXT)),
             "\n- cap_TEMP-EXT");
  showSensor(ui->label_Pression, modval::HP,
             QStringLiteral("(") + known::readingText(modval::HP, reading(modval::HP)) +
                 QStringLiteral(" bar)"),
             "\n- cap_HP");
  // The condensing temperature is the saturation at that high pressure.
  const float condensing = record.fluid[0].val[0];
  known::show(ui->label_PressionTemp, values.value(condensing, known::kCondensing),
              oneDecimal(condensing), kMarkOnBox);

  if (!hpfAnswering) {
    problems += QStringLiteral("\n- mod_HPF");
    // A module that does not answer runs nothing the page can vouch for: its lamps go out
    // (the record copy with them, until a refresh with the module answering), and what it
    // computed is not known.
    for (int i = 0; i < 6; ++i) {
      if (hpfDatas.compressor[i] == 1) {
        compLeds[i]->setLedState(false);
        hpfDatas.compressor[i] = 0;
      }
    }
    uint8_t* states = &hpfDatas.marcheArret;
    for (int i = 0; i < 5; ++i) {
      if (states[i] == 1) {
        stateLeds[i]->setLedState(false);
        states[i] = 0;
        if (hpfDatas.hpFlottante == 0) stateLeds[kFloatingLed]->setLedName(tr("Mode Secours"));
      }
    }
    for (QLabel* label : {ui->label_ConsHPF, ui->label_ConsPlusDiffUp, ui->label_ConsMoinsDiffDown,
                          ui->label_NumVentilON, ui->label_Puissance, ui->label_PasVariaVal})
      known::show(label, false, QString());
  } else {
    on_update_HPFdatas();
  }

  if (problems.isEmpty())
    ui->label_errorCom->clear();
  else
    ui->label_errorCom->setText(tr("Probleme RS485:") + problems);
}

void hpfInfo_Display::on_update_HPFdatas() {
  compressorsOn = 0;
  for (uint8_t compressor : hpfDatas.compressor) compressorsOn += compressor == 1;
  stagesOn = 0;
  for (uint8_t stage : hpfDatas.ventil) stagesOn += stage == 1;

  bool running;
  switch (hpfConfig.compOnInfoMode) {
    case 0: running = toHpfDatas.compressorsRunning != 0; break;
    case 1: running = compressorsOn != 0; break;
    default: running = true; break;
  }
  ui->label_consigne->setText(running ? tr("Consigne\nCalculee") : tr("Consigne\nArret"));

  // A set point the module sent as no number is none, nor are its thresholds.
  const float setPoint = hpfDatas.consigneCalculee;
  const bool setPointKnown = std::isfinite(setPoint) && setPoint != known::kMarker;
  known::show(ui->label_ConsHPF, setPointKnown, hpfNumberText(setPoint));
  known::show(ui->label_ConsPlusDiffUp, setPointKnown, hpfNumberText(setPoint + hpfConfig.difUp));
  known::show(ui->label_ConsMoinsDiffDown, setPointKnown,
              hpfNumberText(setPoint - hpfConfig.difDown));
  known::show(ui->label_NumVentilON, true,
              QStringLiteral("%1 / %2").arg(stagesOn).arg((relayBlocNumber + 1) * kStagesPerCard));
  if (hpfConfig.regulMode != 0) {
    const float output = hpfConfig.variateur == 0 ? hpfDatas.variaOut_V : hpfDatas.variaOut_mA;
    known::show(ui->label_PasVariaVal, std::isfinite(output) && output != known::kMarker,
                oneDecimal(output));
  }

  // Summed in 64 bits: twelve stage powers as typed could overflow an int.
  qint64 watts = 0;
  for (int i = 0; i < 12; ++i)
    if (hpfDatas.ventil[i] == 1) watts += hpfConfig.ventilPowerKw[i];
  known::show(ui->label_Puissance, true, QString::number(watts));

  for (int i = 0; i < 6; ++i) compLeds[i]->setLedState(hpfDatas.compressor[i] != 0);
  const uint8_t* states = &hpfDatas.marcheArret;
  for (int i = 0; i < 5; ++i) stateLeds[i]->setLedState(states[i] != 0);
  nameFloatingLed();
  stateLeds[5]->setLedState(toHpfDatas.compressorsRunning != 0);
}

void hpfInfo_Display::on_exitButton_clicked() { emit OnHPSinfoExit(); }

void hpfInfo_Display::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
