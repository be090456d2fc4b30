/*
 * These tests load each language's compiled translation from the resources and then check the
 * batch rename dialog in two ways. In both of its modes, every visible label and radio, check or
 * push button must be as wide as its size hint and must end inside the dialog. With English, four
 * description labels keep a width of 72 pixels. A subclass of the browser frame catches the dialog
 * on each click of the batch rename button, which shows the default new name each language gives
 * and that a typed name is kept. Each test installs its translator first and removes it at its
 * end.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "browser/iqimagebrowserframe.h"
#include "dialogs/iqbatchrenamedialog.h"
#include "pipeline/iqconvertsettings.h"
#include "tests/testsupport/programfont.h"

// The batch rename dialog is fixed in size and was laid out for English: every
// program language must still show its texts whole, with the program's own
// font, style and style sheet, and its new name starts in that language.
class TestRenameDialogLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textsAreWhole_data();
    void textsAreWhole();
    void englishKeepsItsLayout();
    void defaultNameFollowsLanguage_data();
    void defaultNameFollowsLanguage();

private:
    QTemporaryDir home;
};

namespace {

// Returns every fault joined by "; ", and an empty string when all texts fit. For example, a label
// 60 wide whose size hint asks for 75 adds "name \"text\" 60 < 75".
QString clipped(QWidget* dialog)
{
    QStringList faults;
    const QList<QWidget*> widgets = dialog->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        QString text;
        // Only labels and radio, check and push buttons are measured; every other widget is
        // skipped.
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget)
                 || qobject_cast<QPushButton*>(widget))
            text = static_cast<QAbstractButton*>(widget)->text();
        else
            continue;
        // Hidden widgets are skipped, so each mode is judged only on the rows it shows.
        if (!widget->isVisible() || text.isEmpty())
            continue;
        const int need = widget->sizeHint().width();
        if (widget->width() < need)
            faults.append(QStringLiteral("%1 \"%2\" %3 < %4")
                              .arg(widget->objectName(), text)
                              .arg(widget->width())
                              .arg(need));
        // Nothing may stick out past the dialog's right edge either.
        const int right = widget->mapTo(dialog, QPoint(widget->width(), 0)).x();
        // The widget's top-right corner is mapped into the dialog's coordinates, so nested layouts
        // are measured against the dialog's own width.
        if (right > dialog->width())
            faults.append(QStringLiteral("%1 \"%2\" ends at %3").arg(widget->objectName(), text).arg(right));
    }
    return faults.join(QLatin1String("; "));
}

// The browser screen's rename, up to the dialog: records the new name shown
// and lets a test type another one.
class RenameBrowser : public IQImageBrowserFrame
{
public:
    // The new name each opened dialog showed, one entry per click, in order.
    QStringList shown;
    // Turns false for good once any shown name fails the edit's validator.
    bool acceptable = true;
    // When not empty, this is typed over the shown name before the dialog is rejected.
    QString typed;

protected:
    // The name is recorded before any typing, and Rejected is returned, so no rename runs. A typed
    // name therefore only shows on the next opening.
    int execRenameDialog(IQBatchRenameDialog* dialog) override
    {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("newNameEdit"));
        shown.append(edit->text());
        acceptable = acceptable && edit->hasAcceptableInput();
        if (!typed.isEmpty())
            edit->setText(typed);
        return QDialog::Rejected;
    }
};

// These are the sixteen language codes, matching the ":/qm/language_" resource names.
const char* const kCodes[]
    = {"ae", "cn", "da", "de", "du", "en", "fr", "gr", "it", "jp", "no", "pr", "ru", "sp", "sw", "tk"};

} // namespace

void TestRenameDialogLayout::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());

    // As the program starts itself.
    QVERIFY(useProgramLook());
}

void TestRenameDialogLayout::textsAreWhole_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : kCodes)
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestRenameDialogLayout::textsAreWhole()
{
    QFETCH(QString, code);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/language_") + code));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    IQConvertSettings settings;
    settings.renameNewName = QStringLiteral("Photo");
    IQBatchRenameDialog dialog(&settings);
    dialog.setFiles({QStringLiteral("/tmp/IMG_1.jpg")});
    // The folder row shows in copy mode only: look at both modes.
    for (const char* button : {"radioButton", "radioButton_2"}) {
        dialog.findChild<QRadioButton*>(QLatin1String(button))->setChecked(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The size stays 800 x 480 in every language and mode.
        QCOMPARE(dialog.size(), QSize(800, 480));
        const QString faults = clipped(&dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("[%1 %2] %3").arg(code, button, faults)));
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestRenameDialogLayout::englishKeepsItsLayout()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/language_en")));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    IQConvertSettings settings;
    IQBatchRenameDialog dialog(&settings);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char* name : {"prefixDescLabel", "suffixDescLabel", "newNameDescLabel", "startLabel"}) {
        const QLabel* label = dialog.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        // Each of these labels keeps a width of exactly 72 pixels under English.
        QCOMPARE(label->width(), 72);
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestRenameDialogLayout::defaultNameFollowsLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    for (const char* code : kCodes)
        QTest::newRow(code) << QString::fromLatin1(code) << QString();
    // These rows also pin the translation to a given word; the rows with an empty name only
    // require a non-empty one.
    QTest::newRow("cn, by hand") << "cn" << QStringLiteral("相片");
    QTest::newRow("gr, by hand") << "gr" << QStringLiteral("Φωτογραφία");
    QTest::newRow("de, by hand") << "de" << QStringLiteral("Foto");
    QTest::newRow("en, by hand") << "en" << QStringLiteral("Photo");
}

void TestRenameDialogLayout::defaultNameFollowsLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/qm/language_") + code));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The language's own word, and one a file name can take.
    const QString translated = translator.translate("IQImageBrowserFrame", "Photo");
    QVERIFY(!translated.isEmpty());
    if (!name.isEmpty())
        QCOMPARE(translated, name);

    RenameBrowser browser;
    browser.addFiles({QStringLiteral("/pictures/IMG_1.jpg")});
    auto* button = browser.findChild<QToolButton*>(QStringLiteral("batchRenameButn"));
    QVERIFY(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // The first click shows exactly one name, the translated one.
    QCOMPARE(browser.shown, QStringList{translated});
    QVERIFY(browser.acceptable);
    // The browser's rename settings also keep the translated name after the dialog was rejected.
    QCOMPARE(browser.renameSettings()->renameNewName, translated);

    // What the user typed stays for the rest of the run.
    browser.typed = QStringLiteral("Trip");
    QTest::mouseClick(button, Qt::LeftButton);
    browser.typed.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    // Trace: the second click records the translated name and then types "Trip"; the third records
    // "Trip". So the list is translated, translated, "Trip".
    QCOMPARE(browser.shown, (QStringList{translated, translated, QStringLiteral("Trip")}));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestRenameDialogLayout)
#include "tst_renamedialoglayout.moc"
