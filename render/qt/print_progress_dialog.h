#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPrinter;

// Shown while a job's pages are sent: the document, the device and where the
// output goes, and a Cancel button that abandons the job.
class TPrintProgressDialog : public QDialog {
    Q_OBJECT

public:
    TPrintProgressDialog(QWidget* parent, const QString& documentTitle, const QPrinter& printer);

    bool Cancelled() const { return cancelled_; }
    // Marks the job abandoned, as the Cancel button does.
    void Cancel();

    QString DocumentLine() const;
    QString DeviceLine() const;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* document_ = nullptr;
    QLabel* device_ = nullptr;
    bool cancelled_ = false;
};

// The two texts of the device line: the printer's name and where its output
// goes (the output file, else the queue's location).
QString PrinterDeviceName(const QPrinter& printer);
QString PrinterPortName(const QPrinter& printer);
