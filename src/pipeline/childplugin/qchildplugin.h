#pragma once

#include <QImageIOPlugin>

// Gives QImageReader a handler for the kinds read in a child process, under
// keys of their own (IQChildReader::readerKey), which the program's readers
// are told in place of Qt's.
class QChildPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "child.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format = QByteArray()) const override;
};
