// The preset bar over a real store in a temporary folder.
#include "panels/iqpresetmgr.h"
#include "panels/qsettingsframe.h"
#include "tests/testsupport/modaldialogs.h"

#include <QComboBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Collects each item's text in index order, so a whole list can be compared in one QCOMPARE; an
// empty combo gives an empty list.
QStringList items(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// Each test gets a fresh store from init() holding preset A (prefix "a") and then B (prefix "b"),
// finds the bar's widgets by object name, and answers its modal dialogs with handlers set up
// before the click that opens them.
class TestQSettingsFrame : public QObject
{
    Q_OBJECT

private:
    // Holds every profile folder for the run; each init() makes a new subfolder here, so tests
    // never share a store.
    QTemporaryDir root;
    QTranslator english;
    // One counter feeds both the folder name and the store name, so no two stores opened in a run
    // share a name.
    int serial = 0;
    QString folder;
    std::unique_ptr<IQPresetMgr> store;

    std::unique_ptr<IQPresetMgr> openStore()
    {
        // Example: the first init() makes folder "profile1", then this call names the store
        // "tst_bar_2", because both draw from the same counter.
        return std::make_unique<IQPresetMgr>(folder, QStringLiteral("tst_bar_%1").arg(++serial));
    }

    // findChild gives null when no child has that name, so a renamed widget makes the test crash
    // at its first use.
    QComboBox* combo(QSettingsFrame& bar) { return bar.findChild<QComboBox*>(QStringLiteral("presetComboBox")); }
    QToolButton* button(QSettingsFrame& bar, const char* name)
    {
        return bar.findChild<QToolButton*>(QLatin1String(name));
    }

    // Types answer into the name dialog, or cancels it when answer is null.
    void answerName(const QString& answer)
    {
        // Must be set up before the click that opens the dialog. A null QString cancels, while an
        // empty but non-null string would be typed in as the name.
        whenModal<QInputDialog>(this, [answer](QInputDialog* d) {
            if (answer.isNull()) {
                d->reject();
            } else {
                d->setTextValue(answer);
                d->accept();
            }
        });
    }

    // Closes the next message box with button, keeping its text.
    void answerBox(QString* text, QMessageBox::StandardButton button = QMessageBox::Ok)
    {
        // The text is saved through the pointer before the click, so the caller can compare it
        // after its own click returns; the box must offer the requested button, or button()
        // returns null.
        whenModal<QMessageBox>(this, [text, button](QMessageBox* box) {
            *text = box->text();
            box->button(button)->click();
        });
    }

private slots:
    void initTestCase()
    {
        // Every expected label and message below is English, so the case stops here if the
        // translation cannot be loaded.
        QVERIFY(english.load(QStringLiteral(":/qm/language_en")));
        QCoreApplication::installTranslator(&english);
    }

    void init()
    {
        // Each test gets its own folder, so presets added or removed by one test cannot reach the
        // next.
        folder = root.filePath(QStringLiteral("profile%1").arg(++serial));
        store = openStore();
        IQConvertSettings older;
        older.renamePrefix = QStringLiteral("a");
        // A is added before B, and the bar lists B above A, so presets appear newest first.
        QVERIFY(store->addPreset(QStringLiteral("A"), older));
        IQConvertSettings newer;
        newer.renamePrefix = QStringLiteral("b");
        QVERIFY(store->addPreset(QStringLiteral("B"), newer));
    }

    // Releases the store after each test, before the next init() opens another one.
    void cleanup() { store.reset(); }

    void listsAndAddsInOrder()
    {
        IQConvertSettings settings;
        {
            // Scoped so that this bar is destroyed before restarted is built over the same store.
            QSettingsFrame bar(nullptr, store.get());
            bar.setSettings(&settings);
            // Custom and Default always come first, then the presets; Default (index 1) starts
            // selected and cannot be removed.
            QCOMPARE(items(combo(bar)), (QStringList{"Custom", "Default", "B", "A"}));
            QCOMPARE(combo(bar)->currentIndex(), 1);
            QVERIFY(!button(bar, "removePresetButn")->isEnabled());

            QSignalSpy selected(&bar, &QSettingsFrame::settingSelected);
            // The blanks around the name are trimmed, since the new entry reads "C". Adding
            // selects it without emitting settingSelected.
            answerName(QStringLiteral("  C  "));
            button(bar, "addPresetButn")->click();
            QCOMPARE(items(combo(bar)), (QStringList{"Custom", "Default", "B", "A", "C"}));
            QCOMPARE(combo(bar)->currentText(), QStringLiteral("C"));
            QVERIFY(button(bar, "removePresetButn")->isEnabled());
            QCOMPARE(selected.count(), 0);

            // Cancelling asks nothing more and adds nothing.
            answerName(QString());
            button(bar, "addPresetButn")->click();
            // Still the two fixed entries, A, B and C.
            QCOMPARE(combo(bar)->count(), 5);
        }
        QSettingsFrame restarted(nullptr, store.get());
        // After a restart, C as the newest preset moves above B and A, while the live bar had
        // appended it at the end.
        QCOMPARE(items(combo(restarted)), (QStringList{"Custom", "Default", "C", "B", "A"}));
    }

    void refusesBlankAndExistingNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        // Three spaces count as blank once trimmed.
        QTest::newRow("blanks") << "   " << "Please input preset name.";
        QTest::newRow("existing") << "A" << "A preset with this name already exists.";
    }

    void refusesBlankAndExistingNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, warning);
        IQConvertSettings settings;
        QSettingsFrame bar(nullptr, store.get());
        bar.setSettings(&settings);
        QString shown;
        answerName(name);
        // Both handlers are queued before the click, the name dialog first and then the warning it
        // leads to.
        answerBox(&shown);
        button(bar, "addPresetButn")->click();
        QCOMPARE(shown, warning);
        // Nothing reached either the combo or the store.
        QCOMPARE(combo(bar)->count(), 4);
        QCOMPARE(store->presetNames().size(), 2);
    }

    void choosingEntries()
    {
        QSettingsFrame bar(nullptr, store.get());
        QSignalSpy selected(&bar, &QSettingsFrame::settingSelected);

        // Index 3 is A in Custom, Default, B, A; choosing it emits A's stored settings.
        combo(bar)->setCurrentIndex(3);  // A
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).value<IQConvertSettings>().renamePrefix, QStringLiteral("a"));
        QVERIFY(button(bar, "removePresetButn")->isEnabled());

        combo(bar)->setCurrentIndex(0);  // Custom
        // Choosing Custom emits nothing and disables removal.
        QCOMPARE(selected.count(), 1);
        QVERIFY(!button(bar, "removePresetButn")->isEnabled());

        combo(bar)->setCurrentIndex(1);  // Default
        QCOMPARE(selected.count(), 2);
        // Default emits settings with no rename prefix.
        QCOMPARE(selected.at(1).at(0).value<IQConvertSettings>().renamePrefix, QString());

        // A module change returns the list to Custom without a word.
        bar.onCurrentSettingsChanged();
        QCOMPARE(combo(bar)->currentIndex(), 0);
        QCOMPARE(selected.count(), 2);
    }

    void vanishedPresetIsDroppedWithoutResetting()
    {
        QSettingsFrame bar(nullptr, store.get());
        QSignalSpy selected(&bar, &QSettingsFrame::settingSelected);
        // B is removed from the store behind the bar's back, so the combo still lists it at index
        // 2.
        QVERIFY(store->removePreset(QStringLiteral("B")));

        QString shown;
        answerBox(&shown);
        // Choosing the stale B shows a warning, drops only that entry and falls back to Custom
        // without emitting.
        combo(bar)->setCurrentIndex(2);
        QCOMPARE(shown, QStringLiteral("This preset no longer exists."));
        QCOMPARE(selected.count(), 0);
        QCOMPARE(items(combo(bar)), (QStringList{"Custom", "Default", "A"}));
        QCOMPARE(combo(bar)->currentIndex(), 0);
        QVERIFY(!button(bar, "removePresetButn")->isEnabled());
    }

    void removing()
    {
        QSettingsFrame bar(nullptr, store.get());
        // Index 2 is B.
        combo(bar)->setCurrentIndex(2);  // B

        // "No" keeps everything.
        QString shown;
        // Answering No to the confirmation leaves all four entries.
        answerBox(&shown, QMessageBox::No);
        button(bar, "removePresetButn")->click();
        QCOMPARE(shown, QStringLiteral("Do you want to remove this preset?"));
        QCOMPARE(combo(bar)->count(), 4);

        QSignalSpy selected(&bar, &QSettingsFrame::settingSelected);
        answerBox(&shown, QMessageBox::Yes);
        button(bar, "removePresetButn")->click();
        QCOMPARE(items(combo(bar)), (QStringList{"Custom", "Default", "A"}));
        QCOMPARE(combo(bar)->currentIndex(), 0);
        QVERIFY(!button(bar, "removePresetButn")->isEnabled());
        // Only A is left in the store; the bar falls back to Custom without emitting.
        QCOMPARE(store->presetNames(), QStringList{QStringLiteral("A")});
        QCOMPARE(selected.count(), 0);
    }

    void failedRemoveKeepsTheEntry()
    {
        QSettingsFrame bar(nullptr, store.get());
        combo(bar)->setCurrentIndex(2);
        // Closing the store makes the next removal fail while the bar still lists B.
        store->close();

        QString warning;
        // The warning appears only after Yes has been handled, so the confirmation's handler
        // queues the warning's handler before it clicks Yes; the warning is captured by reference
        // and lives until this test ends.
        whenModal<QMessageBox>(this, [this, &warning](QMessageBox* question) {
            answerBox(&warning);
            question->button(QMessageBox::Yes)->click();
        });
        button(bar, "removePresetButn")->click();
        QCOMPARE(warning, QStringLiteral("The preset could not be removed."));
        QCOMPARE(combo(bar)->count(), 4);
        QCOMPARE(combo(bar)->currentText(), QStringLiteral("B"));
    }

    void failedAddWarns()
    {
        IQConvertSettings settings;
        QSettingsFrame bar(nullptr, store.get());
        bar.setSettings(&settings);
        // Closed after setSettings, so the save fails once a valid name has been given.
        store->close();
        QString shown;
        answerName(QStringLiteral("C"));
        answerBox(&shown);
        button(bar, "addPresetButn")->click();
        QCOMPARE(shown, QStringLiteral("The preset could not be saved."));
        QCOMPARE(combo(bar)->count(), 4);
    }

    void unavailableStoreDisablesTheBar()
    {
        // An empty file sits at the path given as the store's folder, so the store cannot be
        // opened and the bar must be disabled with this tool tip.
        QFile blocker(root.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        IQPresetMgr broken(blocker.fileName(), QStringLiteral("tst_bar_broken"));
        QSettingsFrame bar(nullptr, &broken);
        QVERIFY(!bar.isEnabled());
        QCOMPARE(bar.toolTip(),
                 QStringLiteral("Presets are unavailable: the preset database cannot be opened."));
    }
};

// Creates the application and runs each private slot as a test, with init() before it and
// cleanup() after it.
QTEST_MAIN(TestQSettingsFrame)
#include "tst_qsettingsframe.moc"
