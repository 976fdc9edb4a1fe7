VERSION 5.00
Begin VB.UserControl LumCommDlg
   ClientHeight    =   480
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   480
   InvisibleAtRuntime=   -1  'True
   ScaleHeight     =   480
   ScaleWidth      =   480
   Begin VB.Image imgIcon
      Height          =   480
      Left            =   0
      Picture         =   "LumCommDlg.ctx":0000
      Top             =   0
      Width           =   480
   End
End
