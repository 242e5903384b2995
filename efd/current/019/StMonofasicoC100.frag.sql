                                            when t.monofasica <> 0 then t.st
