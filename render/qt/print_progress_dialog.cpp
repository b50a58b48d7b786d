#include "render/qt/print_progress_dialog.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/ui_text.h"

QString PrinterDeviceName(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return QStringLiteral("PDF");
    return printer.printerName().isEmpty() ? UiText::tr("the default printer") : printer.printerName();
}

QString PrinterPortName(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty()) return printer.outputFileName();
    const QString location = QPrinterInfo::printerInfo(printer.printerName()).location();
    return location.isEmpty() ? UiText::tr("spooler") : location;
}

TPrintProgressDialog::TPrintProgressDialog(QWidget* parent, const QString& documentTitle,
                                           const QPrinter& printer)
    : QDialog(parent) {
    setWindowTitle(UiText::tr("Print"));
    setModal(false);

    auto* heading = new QLabel(UiText::tr("Currently printing"), this);
    document_ = new QLabel(UiText::tr("'%1' on").arg(documentTitle), this);
    document_->setObjectName(QStringLiteral("document"));
    device_ =
        new QLabel(UiText::tr("%1 on %2").arg(PrinterDeviceName(printer), PrinterPortName(printer)), this);
    device_->setObjectName(QStringLiteral("device"));
    for (QLabel* label : {heading, document_, device_}) {
        label->setAlignment(Qt::AlignHCenter);
        label->setMinimumWidth(240);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &TPrintProgressDialog::Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(document_);
    layout->addWidget(device_);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TPrintProgressDialog::Cancel() {
    cancelled_ = true;
    hide();
}

QString TPrintProgressDialog::DocumentLine() const {
    return document_->text();
}
QString TPrintProgressDialog::DeviceLine() const {
    return device_->text();
}

void TPrintProgressDialog::reject() {
    Cancel();
}

void TPrintProgressDialog::closeEvent(QCloseEvent* event) {
    Cancel();
    event->accept();
}
