#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

// The program's file dialogs. Each returns what QDialog::exec() returned and
// writes its out argument only when the dialog was accepted. An empty start
// folder leaves the dialog where Qt opens it.

int getOpenImageFileNames(QWidget* parent, QStringList& files, const QString& startFolder,
                          QFileDialog::FileMode mode);
int getRawOpenFileNames(QWidget* parent, QStringList& files, const QString& startFolder,
                        QFileDialog::FileMode mode);
int selectFolder(QWidget* parent, QString& folder, const QString& startFolder);
int selectFolderUntitled(QWidget* parent, QString& folder, const QString& startFolder);
int getSavePdfFileName(QWidget* parent, const QString& caption, QString& path, const QString& startFolder);
int getSaveGifFileName(QWidget* parent, const QString& caption, QString& path, const QString& startFolder);
// filter: one of the save filters to start on; empty starts on JPEG.
int getSaveImageFileName(QWidget* parent, QString& path, const QString& startFolder, const QString& filter);
