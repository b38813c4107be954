; golden program: labels, forward and backward jumps, #DEFINE, #BIT, words
#WORD COUNT @0123
#WORD LIMIT @0124
#WORD FLAGS @0200
#DS BUF 16 @0300
#BIT READY FLAGS.3
    #BIT DONE FLAGS.15
#DEFINE HALF 50%
#DEFINE TICK 100MS
START:
    CLR  COUNT
LOOP:   INC COUNT
    CMPI COUNT,#HALF
    JGE  FINISH
    MOVI  LIMIT,#TICK
    btst ready            ; lower case reads as upper case
    JNE  LOOP
    BSET  DONE
    BCLR FLAGS,#259
	MOV	LIMIT,COUNT
    CALL SUBR
    JMP  LOOP
FINISH: END
SUBR:
    ADDI COUNT,#0X1F00
    MVRI #15,#2S
    RET
