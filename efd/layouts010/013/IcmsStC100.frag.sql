-- The ST amount of C100 is blank for a document without values.
       case when t.sem_valores then ' '
