#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

// The child of `parent` named `name`, of type T; a test fails (without
// stopping) when there is none.
template <class T = QWidget> T* FindNamed(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}
