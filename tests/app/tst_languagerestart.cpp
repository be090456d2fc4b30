#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

// Switching the language restarts the program: the old one ends, the new one
// runs with the stored language, and it alone holds the instance guard.
class TestLanguageRestart : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

    QString logPath() const { return home.filePath(QStringLiteral("log")); }

    // "<pid> <language>" at a start, "<pid> end" when the program has ended.
    QStringList logLines() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    void startHelper(QProcess& process, const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("IQ_RESTART_LOG"), logPath());
        env.insert(QStringLiteral("IQ_RESTART_TOKEN"), token);
        process.setProcessEnvironment(env);
        // The restarted program inherits these; a pipe would outlive the first one.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(QStringLiteral(RESTART_HELPER), arguments);
    }

    QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);

private slots:
    void initTestCase() { QVERIFY(home.isValid()); }

    void restartLeavesOneProgramWithTheNewLanguage()
    {
        QProcess first;
        startHelper(first, {QString::number(int(QLocale::German))});
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);

        // The old program logged its start and its end; the new one its start.
        QTRY_COMPARE_WITH_TIMEOUT(logLines().size(), 3, 30000);
        const QStringList lines = logLines();
        QCOMPARE(lines.at(0).section(QLatin1Char(' '), 1), QStringLiteral("0"));
        const QString oldPid = lines.at(0).section(QLatin1Char(' '), 0, 0);
        QVERIFY(lines.contains(oldPid + QStringLiteral(" end")));
        QString newPid;
        for (const QString& line : lines) {
            if (line == oldPid + QStringLiteral(" end") || line == lines.at(0))
                continue;
            newPid = line.section(QLatin1Char(' '), 0, 0);
            QCOMPARE(line.section(QLatin1Char(' '), 1), QString::number(int(QLocale::German)));
        }
        QVERIFY(!newPid.isEmpty());
        QVERIFY(newPid != oldPid);

        // The new program holds the guard: a further start ends as a later instance.
        QProcess later;
        startHelper(later, {});
        QVERIFY(later.waitForFinished(30000));
        QCOMPARE(later.exitCode(), 0);
        QCOMPARE(logLines().size(), 3);

        QFile quit(logPath() + QStringLiteral(".quit"));
        QVERIFY(quit.open(QIODevice::WriteOnly));
        quit.close();
        QTRY_VERIFY_WITH_TIMEOUT(logLines().contains(newPid + QStringLiteral(" end")), 30000);
    }
};

QTEST_GUILESS_MAIN(TestLanguageRestart)
#include "tst_languagerestart.moc"
