/*
 * The wizard's save-and-send page. Its button emits a request for the wizard to save the
 * configuration and send it to the module, and OnSaveSendHPFcfg_state later writes the outcome
 * into the message label. A second button emits a request for the further parameters. The send
 * button stays disabled from the tap until an outcome arrives, and each show clears the message
 * and disables the wizard's Next button.
 */
#include "hpfConfig_SendFin.h"

#include <QIcon>

#include "ui_hpfConfig_SendFin.h"

hpfConfig_SendFin::hpfConfig_SendFin(QWidget* parent)
    : cConfigurationWidget(parent), ui(new Ui::hpfConfig_SendFin) {
  ui->setupUi(this);
  ui->label_message->setWordWrap(true);
  ui->pushButton_ParamsCompl->setIcon(QIcon(QStringLiteral("gui_images/") + QStringLiteral("logo.png")));
  ui->pushButton_ParamsCompl->setIconSize(QSize(70, 70));
  connect(ui->pushButton_SaveSendCgf, SIGNAL(clicked()), this, SLOT(OnSaveSendHPF_Config()));
  connect(ui->pushButton_ParamsCompl, SIGNAL(clicked()), this, SLOT(OnComplParamsBtn()));
}

hpfConfig_SendFin::~hpfConfig_SendFin() { delete ui; }

// The wizard answers once the exchange has ended; the button stays disabled until then, so
// a second tap cannot start a second send.
void hpfConfig_SendFin::OnSaveSendHPF_Config() {
  ui->pushButton_SaveSendCgf->setEnabled(false);
  emit emit_OnSendSave_HPFcfg();
}

void hpfConfig_SendFin::OnSaveSendHPFcfg_state(bool state) {
  if (state)
    ui->label_message->setText(
        tr("OK Configuration <font color='blue'>Sauvegardee et Envoyee</font> au Module-HPF."));
  else
    ui->label_message->setText(
        tr("<font color='red'>ERREUR de l'envoie de la configuration au Module-HPF</font>. "
           "Veuillez <font color='red'>REESSAYER/RENVOYER SVP</font>."));
  // The button comes back on either outcome, so a failed send can be retried with the same button.
  ui->pushButton_SaveSendCgf->setEnabled(true);
}

void hpfConfig_SendFin::OnComplParamsBtn() { emit emit_OnComplParams(); }

void hpfConfig_SendFin::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  // Clearing the label keeps an earlier visit's outcome from showing before a new send.
  ui->label_message->clear();
  emit OnEnableNextBtn(false);
}

void hpfConfig_SendFin::changeEvent(QEvent* e) {
  cConfigurationWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
