/*
 * Creates the Net page's widgets from its generated form. Every override, slot and helper defined
 * here has an empty body, so calling them leaves the page as it was built.
 */
#include "editors/interfacewidget.h"

#include "editors/deviceeditor.h"

InterfaceWidget::InterfaceWidget(DeviceEditor *editor)
    : DeviceWidget(editor)
{
    // setupUi builds the child widgets on this page and connects the on_<object>_<signal> slots by
    // name, so each slot runs on its matching signal.
    setupUi(this);
}

InterfaceWidget::~InterfaceWidget() = default;

void InterfaceWidget::initWidget() {}
void InterfaceWidget::showTagsInFields() {}
void InterfaceWidget::showDeviceState() {}
void InterfaceWidget::onConnecting() {}
void InterfaceWidget::changeEvent(QEvent *) {}
void InterfaceWidget::onUpdateButtons() {}
void InterfaceWidget::on_cmbBaudrate_currentIndexChanged(int) {}
void InterfaceWidget::on_btnCheck_clicked() {}
void InterfaceWidget::on_btnSaveInterfaceCfg_clicked() {}
void InterfaceWidget::on_spnAddress_valueChanged(int) {}
void InterfaceWidget::on_spnRequestTimeout_valueChanged(int) {}
void InterfaceWidget::on_spnResponceTimeout_valueChanged(int) {}
void InterfaceWidget::on_spnByteTimeout_valueChanged(int) {}
void InterfaceWidget::on_chkClosePortIfError_toggled(bool) {}
void InterfaceWidget::onCheckPortSettings() {}
void InterfaceWidget::changePortBaudrateByCurrentSelection() {}
void InterfaceWidget::changePortParityByCurrentSelection() {}
void InterfaceWidget::updateCheckButtonText() {}
void InterfaceWidget::restoreCombos(int, int) {}
