#include <string>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "platform/message_box.h"
#include "platform/qt/file_choosers.h"
#include "platform/qt/qt_message_box.h"

class PlatformDialogsTest : public QObject {
    Q_OBJECT

private:
    // Presses the button of role on the message box as soon as it is up.
    void AnswerBox(QMessageBox::StandardButton button, QString* seenText, QMessageBox::Icon* seenIcon) {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [=] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            *seenText = box->text();
            *seenIcon = box->icon();
            poll->deleteLater();
            box->button(button)->click();
        });
        poll->start(5);
    }

private slots:
    void messageBoxShowsTheFlagsAndAnswersTheButton_data() {
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("result");
        using namespace MessageBoxFlags;
        QTest::newRow("yes/no, no") << unsigned(YesNo | IconQuestion) << int(QMessageBox::No)
                                    << int(QMessageBox::Question) << int(IdNo);
        QTest::newRow("yes/no/cancel, cancel")
            << unsigned(YesNoCancel | IconExclamation) << int(QMessageBox::Cancel)
            << int(QMessageBox::Warning) << int(IdCancel);
        QTest::newRow("ok, stop") << unsigned(Ok | IconStop) << int(QMessageBox::Ok)
                                  << int(QMessageBox::Critical) << int(IdOk);
        QTest::newRow("ok/cancel, information")
            << unsigned(OkCancel | IconInformation) << int(QMessageBox::Ok) << int(QMessageBox::Information)
            << int(IdOk);
    }

    void messageBoxShowsTheFlagsAndAnswersTheButton() {
        QFETCH(unsigned, flags);
        QFETCH(int, button);
        QFETCH(int, icon);
        QFETCH(int, result);
        QString text;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        AnswerBox(QMessageBox::StandardButton(button), &text, &seenIcon);
        // CP1252 in, Unicode on the box: 0xFC is u-umlaut.
        QCOMPARE(ShowQtMessageBox("Gr\xFC\xDF"
                                  "e",
                                  "Tembroline 1.2", flags),
                 result);
        QCOMPARE(text, QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                         "e"));
        QCOMPARE(int(seenIcon), icon);
    }

    void catalogFilterBecomesQtNameFilters() {
        QCOMPARE(QtNameFilters("All Files (*.*)|*.*|catalogs (*.cat)|*.cat|"),
                 std::string("All Files (*);;catalogs (*.cat)"));
        QCOMPARE(QtNameFilters("Texts|*.txt;*.doc|"), std::string("Texts (*.txt *.doc)"));
        QCOMPARE(QtNameFilters(""), std::string());
    }

    void scriptAnswersEveryChooser() {
        FileChooserRequest request;
        request.title = "Open catalog";
        std::string seenTitle;
        FileChooserScript previous =
            SetFileChooserScript([&](ChooserKind kind, const FileChooserRequest& asked, std::string* path) {
                seenTitle = asked.title;
                if (kind == ChooserKind::SaveFile) return ChooserResult::Cancel;
                *path = kind == ChooserKind::Folder ? "/media/cdrom" : "/home/u/music.cat";
                return ChooserResult::Ok;
            });
        std::string path;
        QCOMPARE(ChooseOpenFile(nullptr, request, &path), ChooserResult::Ok);
        QCOMPARE(path, std::string("/home/u/music.cat"));
        QCOMPARE(ChooseFolder(nullptr, request, &path), ChooserResult::Ok);
        QCOMPARE(path, std::string("/media/cdrom"));
        path = "unchanged";
        QCOMPARE(ChooseSaveFile(nullptr, request, &path), ChooserResult::Cancel);
        QCOMPARE(path, std::string("unchanged"));
        QCOMPARE(seenTitle, std::string("Open catalog"));
        SetFileChooserScript(previous);
    }
};

QTEST_MAIN(PlatformDialogsTest)
#include "platform_dialogs_test.moc"
