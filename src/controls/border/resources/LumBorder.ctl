VERSION 5.00
Begin VB.UserControl LumBorder
   ClientHeight    =   60
   ClientWidth     =   4800
   ScaleHeight     =   60
   ScaleWidth      =   4800
   Begin VB.Line linBorderDark
      BorderColor     =   &H80000010&
      X1              =   0
      X2              =   4800
      Y1              =   0
      Y2              =   0
   End
   Begin VB.Line linBorderLight
      BorderColor     =   &H80000014&
      X1              =   0
      X2              =   4800
      Y1              =   15
      Y2              =   15
   End
End
