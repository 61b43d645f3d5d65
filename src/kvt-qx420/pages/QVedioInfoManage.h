#pragma once

#include "QManageInterface.h"

// The columns of the video table, VedioCount.
class QVedioInfoManage : public QManageInterface
{
public:
    static QManageInterface* GetInstance();

    QString GetHeaderTitle(int nColumn) const override;
    QString GetColumnName(int nColumn) const override;

private:
    QVedioInfoManage();
};
