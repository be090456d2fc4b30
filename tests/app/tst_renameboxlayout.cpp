#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>

#include "browser/iqimagebrowserframe.h"
#include "pipeline/renameresult.h"
#include "tests/testsupport/programfont.h"

#include <cerrno>

// The box that tells of a rename that could not move its files stays on the
// screen however many files it lists, in every program language, with the
// program's own font, style and style sheet. With IQ_SCREENSHOTS set to a
// folder, each language's box is saved there as the screen shows it.
class TestRenameBoxLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failureBoxFitsTheScreen_data();
    void failureBoxFitsTheScreen();

private:
    QTemporaryDir home;
};

namespace {

struct Seen
{
    QRect box; // as it opens
    QRect expanded; // with its details shown
    QString text;
    QString details;
};

// Waits for the modal box, measures it, shows its details, measures again
// and closes it.
void watchForBox(Seen* seen, const QString& screenshots, const QString& code)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        seen->text = box->text();
        seen->details = box->detailedText();
        seen->box = box->frameGeometry();
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                button->click();
        }
        QTRY_VERIFY(box->findChild<QTextEdit*>() && box->findChild<QTextEdit*>()->isVisible());
        QTest::qWait(100);
        seen->expanded = box->frameGeometry();
        if (!screenshots.isEmpty()) {
            QTest::qWait(300);
            box->screen()->grabWindow(0).save(QDir(screenshots).filePath(
                QStringLiteral("rename-failure-%1.png").arg(code)));
        }
        box->accept();
    });
    timer->start();
}

} // namespace

void TestRenameBoxLayout::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QVERIFY(useProgramLook());
    // The palette the main window derives from its style sheet.
    QApplication::setPalette(QPalette(QColor(0x22, 0x22, 0x22)));
}

void TestRenameBoxLayout::failureBoxFitsTheScreen_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("folderMoved"); // else the folder was made read-only
    for (const bool moved : {false, true}) {
        for (const char* code :
             {"ae", "cn", "da", "de", "du", "en", "fr", "gr", "it", "jp", "no", "pr", "ru", "sp", "sw", "tk"})
            QTest::addRow("%s%s", code, moved ? ", folder moved" : "") << QString::fromLatin1(code) << moved;
    }
}

// 2 000 files a folder made read-only kept under their hidden names; or
// 2 000 files whose folder another program moved during the rename, 500 of
// them renamed by then, all found in its new place.
void TestRenameBoxLayout::failureBoxFitsTheScreen()
{
    QFETCH(QString, code);
    QFETCH(bool, folderMoved);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/language_") + code));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    QList<RenameResult> results;
    const QString folder = QStringLiteral("/home/user/Pictures/Holiday 2026");
    const QString movedTo = QStringLiteral("/home/user/Pictures/Holiday 2026 (sorted)");
    for (int i = 0; i < 2000; ++i) {
        const QString name = QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        if (!folderMoved) {
            results.append({folder + QLatin1Char('/') + name,
                            folder + QStringLiteral("/.") + name + QStringLiteral(".renaming"), 0, false});
        } else if (i < 500) {
            results.append(
                {folder + QLatin1Char('/') + name, movedTo + QStringLiteral("/Trip_%1.jpg").arg(i + 1), 0, true});
        } else {
            results.append(
                {folder + QLatin1Char('/') + name, movedTo + QLatin1Char('/') + name, 0, false, ENOENT, folder});
        }
    }
    IQImageBrowserFrame browser;
    browser.resize(1000, 700);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    Seen seen;
    watchForBox(&seen, qEnvironmentVariable("IQ_SCREENSHOTS"),
                folderMoved ? code + QStringLiteral("-folder-moved") : code);
    browser.renameFinished(results);
    QCoreApplication::removeTranslator(&translator);

    QVERIFY(!seen.text.isEmpty());
    if (!qEnvironmentVariableIsEmpty("IQ_SCREENSHOTS"))
        qInfo("[%s] %s", qPrintable(code), qPrintable(seen.text));
    // A sentence or two (a folder's old and new place with them); the files
    // are in the details.
    QVERIFY2(!seen.text.contains(QLatin1Char('\n')), qPrintable(seen.text));
    QVERIFY(seen.text.size() < (folderMoved ? 500 : 300));
    // Told under the name each has now, those renamed too: under a sentence
    // for each group, a blank line between them.
    QCOMPARE(seen.details.count(QLatin1Char('\n')) + 1, folderMoved ? 2000 + 3 : 2000);
    if (folderMoved) {
        QVERIFY(seen.details.contains(movedTo + QStringLiteral("/IMG_1999.jpg")));
        QVERIFY(seen.details.contains(movedTo + QStringLiteral("/Trip_500.jpg")));
    }
    const QRect screen = browser.screen()->availableGeometry();
    const QRect small(screen.topLeft(), screen.size().boundedTo(QSize(1024, 768)));
    for (const QRect& shown : {seen.box, seen.expanded})
        QVERIFY2(shown.width() <= small.width() && shown.height() <= small.height() && screen.contains(shown),
                 qPrintable(QStringLiteral("[%1] %2 x %3 at %4, %5 on %6 x %7")
                                .arg(code)
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(small.width())
                                .arg(small.height())));
}

QTEST_MAIN(TestRenameBoxLayout)
#include "tst_renameboxlayout.moc"
