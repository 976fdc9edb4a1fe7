VERSION 5.00
Begin VB.UserControl LumPanel
   Alignable       =   -1  'True
   ClientHeight    =   3600
   ClientWidth     =   4800
   ControlContainer=   -1  'True
   ScaleHeight     =   3600
   ScaleWidth      =   4800
   Begin VB.Line linTop
      BorderColor     =   &H80000010&
      X1              =   0
      X2              =   4800
      Y1              =   0
      Y2              =   0
   End
   Begin VB.Line linMiddle
      BorderColor     =   &H80000014&
      X1              =   0
      X2              =   4800
      Y1              =   10
      Y2              =   10
   End
   Begin VB.Line linBottom
      BorderColor     =   &H80000010&
      X1              =   0
      X2              =   4800
      Y1              =   3590
      Y2              =   3590
   End
   Begin VB.Line linLeftBorder
      BorderColor     =   &H80000010&
      Visible         =   0   'False
      X1              =   0
      X2              =   0
      Y1              =   10
      Y2              =   3590
   End
   Begin VB.Line linMiddleBorder
      BorderColor     =   &H80000014&
      Visible         =   0   'False
      X1              =   10
      X2              =   10
      Y1              =   10
      Y2              =   3575
   End
   Begin VB.Line linRightBorder
      BorderColor     =   &H80000010&
      Visible         =   0   'False
      X1              =   4785
      X2              =   4785
      Y1              =   15
      Y2              =   3590
   End
   Begin VB.Label lblCaption
      AutoSize        =   -1  'True
      BackStyle       =   0  'Transparent
      Caption         =   "LumPanel"
      Height          =   195
      Left            =   30
      Top             =   30
      Width           =   675
   End
End
