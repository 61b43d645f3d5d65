#pragma once

#include "QManageInterface.h"

// The columns of the project table, ProjectDetail.
class QProjectInfoManage : public QManageInterface
{
public:
    static QManageInterface* GetInstance();

    QString GetHeaderTitle(int nColumn) const override;
    QString GetColumnName(int nColumn) const override;

private:
    QProjectInfoManage();
};
